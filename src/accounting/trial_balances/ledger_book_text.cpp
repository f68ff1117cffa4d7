#include "accounting/trial_balances/ledger_book_text.h"

#include <QHash>
#include <cmath>

#include "accounting/trial_balances/ledger_book_values.h"
#include "accounting/trial_balances/trial_balance_text.h"
#include "accounting/trial_balances/trial_balance_values.h"
#include "core/lib/lib_text.h"
#include "core/print/text_printing.h"
#include "core/services/record_writer.h"
#include "core/session/global_c.h"
#include "platform/data/record_source.h"

namespace qor {

namespace {

using T = TextPrinting;

const QString kMascara = QStringLiteral("###,###,###,##0.00");

struct Cuenta {
    QString codigo, nombre;
    double saldoAnt = 0, debito = 0, credito = 0, nuevo = 0;
    static Cuenta de(const data::RecordSource& r)
    {
        const auto v = [&](const char* n) { return campoFila(r, QString::fromLatin1(n)).asFloat(); };
        return {campoFila(r, QStringLiteral("CODIGO")).asString(), campoFila(r, QStringLiteral("NOMBRE")).asString(),
                v("SALDOANT"), v("TOTALDB"), v("TOTALCR"), v("NUEVOSALDO")};
    }
};

QString importe(double v) { return LibText::Formatotxt(kMascara, v); }

class Escritor {
public:
    explicit Escritor(const FiltrosMayorTexto& f) : f_(f) {}

    // he_maybal and head_maybal: the standard header, or the ledger's (its title, no branch
    // and area, its column titles).
    void cabecera(bool libro)
    {
        const TGlobalC& g = GlobalC();
        T::n(0, 0, QString());
        T::pr_conden();
        fila = 1;
        if (!f_.libroOficial) {
            T::pr_enfa();
            T::n(1, 2, g.gnomemp);
            T::n(1, 100, QStringLiteral("PAG: ") + QString::number(pagina));
            T::n(2, 2, g.gnitemp);
            T::n(2, 100, QStringLiteral("Fecha: ") + BalanceTexto::fechaHora());
        }
        T::n(3, 56, libro ? QStringLiteral("  LIBRO MAYOR         ") : QStringLiteral("   MAYOR Y BALANCES      "));
        const QString guiones(128, QLatin1Char('-'));
        T::n(4, 2, guiones);
        T::n(5, 2, QStringLiteral("Periodo:  ") + f_.periodo);
        if (!libro) {
            T::n(5, 54, QStringLiteral("Sucursal:  ") + f_.sucursal);
            T::n(5, 96, QStringLiteral("Area Administr.:"));
            T::n(5, 113, f_.areas);
        }
        T::n(6, 2, guiones);
        T::n(7, 2,
             libro ? QStringLiteral("CUENTA            NOMBRE                                   SALDO ANT.             DEBITO "
                                    "          CREDITO           TOTAL ")
                   : QStringLiteral("CUENTA            NOMBRE                                    SALDO ANT.              DEBITO"
                                    "            CREDITO              TOTAL "));
        T::n(8, 2, guiones);
        T::pr_noenfa();
        fila = 9;
    }

    void libro(data::RecordSource& filas, const TotalesMayor& t)
    {
        cabecera(false);
        for (filas.first(); !filas.eof(); filas.next()) {
            if (fila > 58) {
                ++pagina;
                cabecera(false);
            }
            const Cuenta c = Cuenta::de(filas);
            const int largo = int(c.codigo.size());
            if (f_.sinMayores && largo != f_.digitos) continue;
            if (largo <= 2) ++fila;
            T::n(fila, 2, c.codigo);
            T::n(fila, 20,
                 c.codigo.contains(QLatin1Char('.')) ? QStringLiteral("   ") + LibText::Izq(c.nombre, 29)
                                                     : LibText::Izq(c.nombre, 32));
            T::n(fila, 53, importe(std::fabs(c.saldoAnt)));
            T::n(fila, 72, c.saldoAnt >= 0 ? QStringLiteral("D") : QStringLiteral("C"));
            T::n(fila, 74, importe(std::fabs(c.debito)));
            T::n(fila, 93, importe(std::fabs(c.credito)));
            T::n(fila, 112, importe(std::fabs(c.nuevo)));
            T::n(fila, 131, c.nuevo >= 0 ? QStringLiteral("D") : QStringLiteral("C"));
            ++fila;
        }
        T::pr_enfa();
        for (int col : {53, 74, 93, 112}) T::n(fila, col, QString(18, QLatin1Char('-')));
        ++fila;
        T::n(fila, 53, importe(t.saldoAnt));
        T::n(fila, 74, importe(t.debito));
        T::n(fila, 93, importe(t.credito));
        T::n(fila, 112, importe(t.saldoAnt + t.debito - t.credito));
        T::n(0, 0, QStringLiteral(" "));
    }

    void libroVe(data::RecordSource& filas)
    {
        for (filas.first(); !filas.eof(); filas.next()) {
            const Cuenta c = Cuenta::de(filas);
            if (c.codigo.size() <= 2 && !mayores_.contains(c.codigo)) mayores_.insert(c.codigo, c);
        }
        cabecera(true);
        QString abierta;
        const auto cerrar = [&](const QString& nueva) {
            totalDe(abierta);
            if (abierta.size() == 2 && nueva.size() <= 1) totalDe(abierta.left(1));
        };
        for (filas.first(); !filas.eof(); filas.next()) {
            if (fila > 57) {
                ++pagina;
                cabecera(true);
            }
            const Cuenta c = Cuenta::de(filas);
            columna_ = BalanceTexto::columnaNombre(int(c.codigo.size()), columna_);
            const bool mayor = c.codigo.size() <= 2;
            if (mayor && f_.sinMayores) continue;
            if (mayor) {
                if (c.codigo.size() > abierta.size()) {
                    abierta = c.codigo;
                } else {
                    cerrar(c.codigo);
                    abierta = c.codigo;
                }
            }
            T::n(fila, 2, c.codigo);
            T::n(fila, columna_, LibText::Izq(c.nombre, 30));
            if (!mayor) montos(c.saldoAnt, c.debito, c.credito, c.nuevo);
            ++fila;
        }
        if (!f_.sinMayores && !abierta.isEmpty()) {
            if (fila > 57) {
                ++pagina;
                cabecera(true);
            }
            cerrar(QString());
        }
        T::pr_normal();
        T::n(58, 0, QStringLiteral(" "));
    }

    int pagina = 1;
    int fila = 0;

private:
    void montos(double ant, double db, double cr, double nuevo)
    {
        const auto marca = [](double v) { return v < 0 ? QStringLiteral("-") : QString(); };
        T::n(fila, 53, importe(std::fabs(ant)));
        T::n(fila, 71, marca(ant));
        T::n(fila, 73, importe(std::fabs(db)));
        T::n(fila, 92, importe(std::fabs(cr)));
        T::n(fila, 111, importe(std::fabs(nuevo)));
        T::n(fila, 129, marca(nuevo));
    }
    // The "TOTAL" block of a class or group.
    void totalDe(const QString& codigo)
    {
        const Cuenta c = mayores_.value(codigo);
        const QString nombre = RecordWriter::Lockup(codigo, QStringLiteral("PLANCUENTAS"), QStringLiteral("CODIGO"),
                                                    QStringLiteral("NOMBRE"));
        T::n(fila, 53, QStringLiteral("------------------ "));
        T::n(fila, 74, QStringLiteral("----------------- "));
        T::n(fila, 93, QStringLiteral("----------------- "));
        T::n(fila, 112, QStringLiteral("------------------ "));
        ++fila;
        T::n(fila, BalanceTexto::columnaNombre(int(codigo.size()), columna_), QStringLiteral("TOTAL ") + nombre);
        montos(c.saldoAnt, c.debito, c.credito, c.saldoAnt + c.debito - c.credito);
        fila += 2;
    }

    const FiltrosMayorTexto& f_;
    QHash<QString, Cuenta> mayores_;
    int columna_ = 15;
};

}  // namespace

bool LibroMayorTexto::RepmaybalTexto(data::RecordSource& filas, const FiltrosMayorTexto& f, const TotalesMayor& totales)
{
    Escritor e(f);
    return BalanceTexto::imprimirFuente([&] { e.libro(filas, totales); });
}

bool LibroMayorTexto::RepmaybalVeTexto(data::RecordSource& filas, const FiltrosMayorTexto& f)
{
    Escritor e(f);
    return BalanceTexto::imprimirFuente([&] { e.libroVe(filas); });
}

}  // namespace qor
