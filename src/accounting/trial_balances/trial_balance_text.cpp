#include "accounting/trial_balances/trial_balance_text.h"

#include <QDate>
#include <QHash>
#include <QLocale>
#include <QTime>
#include <cmath>

#include "accounting/trial_balances/trial_balance_values.h"
#include "core/lib/lib_text.h"
#include "core/lib/report_filters.h"
#include "core/print/text_printing.h"
#include "core/services/record_writer.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "platform/data/record_source.h"

namespace qor {

namespace {

using T = TextPrinting;

const QString kMascara = QStringLiteral("#,###,###,##0.00");
const QString kMascaraVe = QStringLiteral("###,###,###,##0.00");

double redondo(double v) { return std::round(v * 100) / 100; }

// The amounts of the current row.
struct Montos {
    double saldoAnt = 0, debito = 0, credito = 0, nuevo = 0;
    static Montos de(const data::RecordSource& r)
    {
        return {campoFila(r, QStringLiteral("SALDOANT")).asFloat(), campoFila(r, QStringLiteral("TOTALDB")).asFloat(),
                campoFila(r, QStringLiteral("TOTALCR")).asFloat(), campoFila(r, QStringLiteral("NUEVOSALDO")).asFloat()};
    }
};

QString codigoDe(const data::RecordSource& r) { return campoFila(r, QStringLiteral("CODIGO")).asString(); }

// A balance that runs against the nature of its class (any other first digit prints).
bool contraNaturaleza(const QString& codigo, double nuevo)
{
    const QChar c = codigo.isEmpty() ? QChar() : codigo.at(0);
    if (QStringLiteral("15678").contains(c)) return nuevo < 0;
    if (QStringLiteral("2349").contains(c)) return nuevo > 0;
    return true;
}

// The page state of one writer.
class Escritor {
public:
    explicit Escritor(const FiltrosBalanceTexto& f) : f_(f) {}

    // he_balco: the standard header.
    void he_balco()
    {
        const TGlobalC& g = GlobalC();
        T::n(0, 0, QString());
        T::pr_conden();
        vfila = 1;
        vcol = 3;
        T::pr_enfa();
        T::n(1, 5, g.gnomemp);
        T::n(1, 103, QStringLiteral("PAG: ") + QString::number(vpag));
        T::n(2, 5, g.gnitemp);
        T::n(2, 103, QStringLiteral("Fecha: ") + BalanceTexto::fechaHora());
        T::n(4, 53, QStringLiteral("BALANCE DE COMPROBACION"));
        const QString guiones(127, QLatin1Char('-'));
        T::n(5, 5, guiones);
        T::n(6, 5, QStringLiteral("Periodo:"));
        T::n(6, 15, f_.fechaIni + QStringLiteral(" - ") + f_.fechaFin);
        T::n(6, 48, QStringLiteral("Sucursal:"));
        T::n(6, 58, f_.sucursal);
        T::n(6, 98, QStringLiteral("Area Admin.:"));
        T::n(6, 111, f_.areas);
        vfila = 7;
        if (f_.centros) {
            T::n(vfila, 98, QStringLiteral("Centro Costo:"));
            T::n(vfila++, 113, *f_.centros);
        }
        T::n(vfila++, 5, guiones);
        T::n(vfila++, 5,
             QStringLiteral("CUENTA            NOMBRE                                  SALDO ANTERIOR             DEBITO  "
                            "        CREDITO             TOTAL "));
        T::n(vfila++, 5, guiones);
        T::pr_noenfa();
    }

    // head_balco: the header of the Venezuelan format.
    void head_balco()
    {
        const TGlobalC& g = GlobalC();
        T::n(0, 0, QString());
        vfila = 1;
        vcol = 4;
        T::pr_normal();
        T::pr_enfa();
        const auto centrado = [](const QString& s) { return 40 - int(s.size()) / 2; };
        T::n(1, centrado(g.gnomemp), g.gnomemp);
        T::n(2, 29, QStringLiteral("RIF: ") + g.gnitemp);
        T::n(3, centrado(f_.titulo), f_.titulo);
        const QString pagina = QString::fromUtf8("Página: ") + QString::number(vpag);
        T::n(3, 80 - int(pagina.size()), pagina);
        T::n(4, 25, QStringLiteral("DEL ") + f_.fechaIni + QStringLiteral(" Al ") + f_.fechaFin);
        T::pr_conden();
        T::n(6, 6,
             QStringLiteral("CODIGO       DESCRIPCION DE LA CUENTA                      SDO.ANTERIOR           DEBITOS     "
                            "     CREDITOS       SALDO ACTUAL"));
        T::n(7, 6,
             QStringLiteral("------------ ---------------------------------------- ----------------- ----------------- "
                            "----------------- ------------------"));
        T::pr_noenfa();
        vfila = 9;
    }

    // The plain and third-party bodies; porTercero: every row prints and the totals add the
    // auxiliary rows without a third party.
    void cuerpo(data::RecordSource& filas, bool porTercero)
    {
        const bool filtrar = f_.saldosDif && !porTercero;
        Montos total;
        he_balco();
        for (filas.first(); !filas.eof(); filas.next()) {
            if (vfila > 58) {
                ++vpag;
                he_balco();
            }
            const QString codigo = codigoDe(filas);
            const Montos m = Montos::de(filas);
            const bool auxiliar = codigo.contains(QLatin1Char('.'));
            if (auxiliar && (!porTercero || campoFila(filas, QStringLiteral("NOMTER")).asString().isEmpty())) {
                total.saldoAnt += m.saldoAnt;
                total.debito += m.debito;
                total.credito += m.credito;
            }
            if (filtrar && !contraNaturaleza(codigo, m.nuevo)) continue;
            if (!auxiliar) ++vfila;
            T::n(vfila, 5, codigo);
            T::n(vfila, auxiliar ? 25 : 23, LibText::Izq(campoFila(filas, QStringLiteral("NOMBRE")).asString(), 35));
            T::n(vfila, 61, LibText::Formatotxt(kMascara, m.saldoAnt));
            T::n(vfila, 78, m.saldoAnt >= 0 ? QStringLiteral("D") : QStringLiteral("C"));
            T::n(vfila, 80, LibText::Formatotxt(kMascara, m.debito));
            T::n(vfila, 97, LibText::Formatotxt(kMascara, m.credito));
            T::n(vfila, 114, LibText::Formatotxt(kMascara, m.nuevo));
            T::n(vfila, 131, m.nuevo >= 0 ? QStringLiteral("D") : QStringLiteral("C"));
            ++vfila;
        }
        if (!f_.saldosDif) {
            if (vfila > 57) {
                ++vpag;
                he_balco();
            }
            const QString raya(16, QLatin1Char('-'));
            T::n(vfila, 48, QStringLiteral("TOTALES"));
            for (int col : {63, 80, 97, 114}) T::n(vfila, col, raya);
            ++vfila;
            const double ant = redondo(total.saldoAnt), db = redondo(total.debito), cr = redondo(total.credito);
            T::n(vfila, 61, LibText::Formatotxt(kMascara, ant));
            T::n(vfila, 80, LibText::Formatotxt(kMascara, db));
            T::n(vfila, 97, LibText::Formatotxt(kMascara, cr));
            T::n(vfila, 114, LibText::Formatotxt(kMascara, ant + db - cr));
        }
        T::n(0, 0, QStringLiteral(" "));
    }

    // RepBalCoVeTexto's body: headings, auxiliaries and the totals of each closing branch.
    void cuerpoVe(data::RecordSource& filas)
    {
        venezolano_ = SettingsStore::LeeVar(QStringLiteral("GFCCONTROL")) == QLatin1String("S");
        // the amounts of each summary row, for its total line
        for (filas.first(); !filas.eof(); filas.next()) {
            const QString codigo = codigoDe(filas);
            if (!codigo.contains(QLatin1Char('.')) && !resumen_.contains(codigo)) resumen_.insert(codigo, Montos::de(filas));
        }
        head_balco();
        QString abierto;
        bool fin = false;
        filas.first();
        while (!filas.eof() || fin) {
            if (vfila > 57) {
                ++vpag;
                head_balco();
            }
            const QString codigo = fin ? QString() : codigoDe(filas);
            columnaPorLargo(int(codigo.size()));
            if (fin || !codigo.contains(QLatin1Char('.'))) {
                if (codigo == abierto || (codigo.size() > abierto.size() && !fin)) {
                    abierto = codigo;
                } else {
                    totalDe(abierto);
                    while (abierto.size() > codigo.size()) {
                        abierto.chop(abierto.size() <= 2 ? 1 : 2);
                        if (abierto.isEmpty()) break;
                        totalDe(abierto);
                    }
                    abierto = codigo;
                }
            }
            if (fin) break;
            T::n(vfila, 6, codigo);
            T::n(vfila, vcol + columna_, LibText::Izq(campoFila(filas, QStringLiteral("NOMBRE")).asString(), 20));
            if (codigo.contains(QLatin1Char('.'))) montosVe(Montos::de(filas));
            ++vfila;
            filas.next();
            if (filas.eof()) fin = true;
        }
        T::pr_normal();
        vfila = 58;
        T::n(58, 0, QStringLiteral(" "));
    }

    int vpag = 1;
    int vfila = 0;
    int vcol = 0;

private:
    void columnaPorLargo(int largo) { columna_ = BalanceTexto::columnaNombre(largo, columna_); }
    QString marca(double v) const
    {
        if (venezolano_) return v < 0 ? QStringLiteral("-") : QString();
        return v < 0 ? QStringLiteral("C") : QStringLiteral("D");
    }
    void montosVe(const Montos& m)
    {
        T::n(vfila, 56, LibText::Formatotxt(kMascaraVe, std::fabs(m.saldoAnt)));
        T::n(vfila, 74, marca(m.saldoAnt));
        T::n(vfila, 75, LibText::Formatotxt(kMascaraVe, std::fabs(m.debito)));
        T::n(vfila, 95, LibText::Formatotxt(kMascaraVe, std::fabs(m.credito)));
        T::n(vfila, 114, LibText::Formatotxt(kMascaraVe, std::fabs(m.nuevo)));
        T::n(vfila, 132, marca(m.nuevo));
    }
    // The total line of a summary account: its hyphens, then "TOTAL " and its name.
    void totalDe(const QString& codigo)
    {
        const QString nombre = RecordWriter::Lockup(codigo, QStringLiteral("PLANCUENTAS"), QStringLiteral("CODIGO"),
                                                    QStringLiteral("NOMBRE"));
        columnaPorLargo(int(codigo.size()));
        const Montos r = resumen_.value(codigo);
        const double ant = redondo(r.saldoAnt), db = redondo(r.debito), cr = redondo(r.credito);
        for (int col : {57, 77, 96, 114}) T::n(vfila, col, QStringLiteral("----------------- "));
        ++vfila;
        T::n(vfila, vcol + columna_, LibText::Izq(QStringLiteral("TOTAL ") + nombre, 30));
        montosVe({ant, db, cr, ant + db - cr});
        vfila += 2;
    }

    const FiltrosBalanceTexto& f_;
    QHash<QString, Montos> resumen_;
    bool venezolano_ = true;
    int columna_ = 15;
};

}  // namespace

bool BalanceTexto::imprimirFuente(const std::function<void()>& cuerpo)
{
    if (!TextPrinting::CrearFteRep()) return false;
    cuerpo();
    GlobalC().gFlog.close();
    TextPrinting::Imprimirtxt(TextPrinting::carpetaUsuario() + QStringLiteral("FteRep.txt"));
    return true;
}

QString BalanceTexto::fechaHora()
{
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat) + QLatin1Char(' ') +
           QTime::currentTime().toString(QStringLiteral("hh:mm ap"));
}

int BalanceTexto::columnaNombre(int largo, int anterior)
{
    switch (largo) {
    case 1: return 15;
    case 2: return 16;
    case 4: return 17;
    case 6: return 18;
    case 8:
    case 9:
    case 10: return 19;
    default: return anterior;
    }
}

bool BalanceTexto::RepBalcoTexto(data::RecordSource& filas, const FiltrosBalanceTexto& f)
{
    Escritor e(f);
    return imprimirFuente([&] { e.cuerpo(filas, false); });
}

bool BalanceTexto::RepBalcoTerTexto(data::RecordSource& filas, const FiltrosBalanceTexto& f)
{
    Escritor e(f);
    return imprimirFuente([&] { e.cuerpo(filas, true); });
}

bool BalanceTexto::RepBalCoVeTexto(data::RecordSource& filas, const FiltrosBalanceTexto& f)
{
    Escritor e(f);
    return imprimirFuente([&] { e.cuerpoVe(filas); });
}

QString BalanceTexto::textoAreas(bool marcado, const QString& ini, const QString& fin)
{
    return marcado ? textoRango(ini.trimmed(), fin.trimmed()) : QStringLiteral("TODAS");
}

QString BalanceTexto::tituloTexto()
{
    const QString clave = QStringLiteral("GTITUREPBALCO");
    QString titulo = SettingsStore::LeeVar(clave);
    if (titulo.isEmpty()) {
        titulo = QStringLiteral("BALANCE DE COMPROBACION");
        SettingsStore::GrabaVar(clave, titulo);
    }
    return titulo;
}

}  // namespace qor
