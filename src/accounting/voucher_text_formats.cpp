#include "accounting/voucher_text_formats.h"

#include <QDate>
#include <QTime>

#include "accounting/trial_balances/trial_balance_text.h"
#include "core/lib/lib_amount_words.h"
#include "core/lib/lib_dates.h"
#include "core/lib/lib_text.h"
#include "core/print/text_printing.h"
#include "core/services/record_writer.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "platform/data/record_source.h"

namespace qor {

namespace {

using T = TextPrinting;

QString sinSaltos(QString s)
{
    return s.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
}

QString campo(const data::RecordSource& r, const char* nombre)
{
    return r.value(QString::fromLatin1(nombre)).asString().trimmed();
}

QString numeroCompleto(const data::RecordSource& r)
{
    return campo(r, "CODCOMP") + QLatin1Char('-') + campo(r, "CODPREFIJO") + QLatin1Char('-') + campo(r, "NUMERO");
}

QString nombreSucursal()
{
    return RecordWriter::Lockup(QString::number(GlobalC().gsucursal), QStringLiteral("SUCURSAL"), QStringLiteral("SUCID"),
                                QStringLiteral("NOMSUC"))
        .trimmed();
}

// The page state and the rows shared by the voucher and the note.
struct Pagina {
    int vfila = 0, vcol = 6, vpag = 1;
    bool nota = false;

    void n(int fila, int columna, const QString& texto) const { T::n(fila, vcol + columna, texto); }

    // he_Comprobante and he_notac.
    void encabezado(data::RecordSource& r)
    {
        const TGlobalC& g = GlobalC();
        T::n(0, 0, QString());
        T::pr_conden();
        vfila = 0;
        vcol = 6;
        const QString regla(125, QLatin1Char('-'));
        T::pr_enfa();
        n(0, 2, g.gnomemp);
        n(0, 101, QStringLiteral("PAG: ") + QString::number(vpag));
        const bool rif = !nota && SettingsStore::LeeVar(QStringLiteral("GFCCONTROL")) == QLatin1String("S");
        n(1, 2, (rif ? QStringLiteral("RIF: ") : QString()) + g.gnitemp);
        n(1, 101, QStringLiteral("Fecha  ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        n(1, 120, QTime::currentTime().toString(QStringLiteral("hh:mm ap")));
        n(2, 2, QStringLiteral("Sucursal:  ") + nombreSucursal());
        const QString titulo = nota ? QStringLiteral("NOTA DE CONTABILIDAD") : QStringLiteral("COMPROBANTE DE CONTABILIDAD");
        vfila = 4;
        if (vpag > 1) {
            n(vfila, 45, QStringLiteral(" VIENE DE  ") + titulo + QStringLiteral(" Nº: ") + numeroCompleto(r));
            vfila += 2;
        } else {
            n(vfila, 51, nota ? QStringLiteral("         NOTA   DE CONTABILIDAD ")
                              : QStringLiteral("   COMPROBANTE DE CONTABILIDAD "));
            vfila = 6;
            n(vfila, 2, QStringLiteral("NUMERO    : ") + numeroCompleto(r));
            n(vfila, 53, QStringLiteral("FECHA : ") + r.value(QStringLiteral("FECHA")).asDate().toString(QStringLiteral("dd/MM/yyyy")));
            if (g.gmanarea) n(vfila, 90, QStringLiteral("AREA ADMIN.: ") + campo(r, "NOMAREAD").left(30));
            ++vfila;
            const QString obs = sinSaltos(campo(r, "OBS"));
            if (nota) {
                n(vfila++, 2, QStringLiteral("CONCEPTO  : ") + obs.left(74));
                n(vfila++, 14, obs.mid(74, 74));
                n(vfila++, 14, obs.mid(148, 74));
                ++vfila;
            } else {
                n(vfila++, 2, QStringLiteral("CONCEPTO  : ") + obs.left(54));
                if (obs.size() > 54) n(vfila++, 2, obs.mid(54, 55));
                ++vfila;
            }
        }
        n(vfila++, 2, regla);
        n(vfila++, 2,
          nota ? QStringLiteral("CODIGO           CUENTA                          TERCERO                            TP "
                                "DOC/TO           DEBE           HABER")
               : QStringLiteral("CODIGO           CUENTA                         TP  DOC/TO     TERCERO/DETALLE              "
                                "             DEBE           HABER"));
        n(vfila++, 2, regla);
        T::pr_noenfa();
    }

    void saltoPagina(data::RecordSource& r)
    {
        if (!nota) {
            T::n(65, 0, QStringLiteral(" "));
            T::n(65, 0, QStringLiteral(" "));
        }
        ++vpag;
        encabezado(r);
    }

    // The page length of the format, or 66 when the text already went past it.
    void cerrar(int largo) const
    {
        T::n(vfila > largo ? 66 : largo, 0, QStringLiteral(" "));
    }
};

QString etiquetaRetencion(const data::RecordSource& r, bool nota)
{
    const QString base = campo(r, "BASERET");
    if (base.isEmpty() || base == QLatin1String("0")) return {};
    const double b = r.value(QStringLiteral("BASERET")).asFloat();
    if (b == 0) return {};
    const bool iva = !nota && SettingsStore::LeeVar(QStringLiteral("GFCCONTROL")) == QLatin1String("S") &&
                     campo(r, "RETTIPO") == QLatin1String("I");
    const QString porc = QString::number(r.value(QStringLiteral("PORCRET")).asFloat());
    const QString formato = LibText::Formatotxt(QStringLiteral("###,###,###,##0.00"), b).trimmed();
    if (nota) return QStringLiteral("Base Ret.:") + formato + QStringLiteral("  Porc.:") + porc + QLatin1Char('%');
    return (iva ? QStringLiteral("Base Imp.:") : QStringLiteral("Base Ret.:")) + formato +
           (iva ? QStringLiteral(" Alic.:") : QStringLiteral(" Porc.:")) + porc + QLatin1Char('%');
}

bool imprimir(data::RecordSource& r, bool nota)
{
    return BalanceTexto::imprimirFuente([&] {
        Pagina p;
        p.nota = nota;
        double debitos = 0, creditos = 0;
        r.first();
        p.encabezado(r);
        const QString mascara = nota ? QStringLiteral("####,###,##0.00") : QStringLiteral("#####,###,##0.00");
        const int colDebe = nota ? 96 : 93, colHaber = nota ? 112 : 111;
        for (; !r.eof(); r.next()) {
            if (p.vfila > 56) p.saltoPagina(r);
            p.n(p.vfila, 2, campo(r, "CODIGO"));
            p.n(p.vfila, 19, campo(r, "NOMBRE").left(30));
            if (nota) {
                p.n(p.vfila, 51, campo(r, "NOMTER").left(30));
                p.n(p.vfila, 86, campo(r, "TIPODOC"));
                p.n(p.vfila, 88, campo(r, "NRODOCUM"));
            } else {
                p.n(p.vfila, 51, campo(r, "TIPODOC"));
                p.n(p.vfila, 54, campo(r, "NRODOCUM"));
                p.n(p.vfila, 65, campo(r, "NOMTER").left(20));
            }
            const double v = r.value(QStringLiteral("VALORTRA")).asFloat();
            const bool debito = campo(r, "TIPOCD") == QLatin1String("D");
            p.n(p.vfila, debito ? colDebe : colHaber, LibText::Formatotxt(mascara, v));
            (debito ? debitos : creditos) += v;
            const QString etiqueta = etiquetaRetencion(r, nota);
            if (!etiqueta.isEmpty()) p.n(++p.vfila, 19, etiqueta);
            if (!nota) {
                const QString detalle = sinSaltos(campo(r, "OBSTRA"));
                if (etiqueta.isEmpty() && !detalle.isEmpty()) ++p.vfila;
                if (!detalle.isEmpty()) p.n(p.vfila, 65, detalle.left(30));
                if (detalle.size() > 30) p.n(++p.vfila, 65, detalle.mid(30, 30));
            }
            ++p.vfila;
        }
        r.first();
        if (p.vfila > 52) p.saltoPagina(r);
        const QString total = nota ? QStringLiteral("####,###,##0.00") : QStringLiteral("######,###,##0.00");
        T::pr_enfa();
        if (nota) {
            p.n(p.vfila++, 96, QStringLiteral("---------------   -------------"));
            p.n(p.vfila, 66, QStringLiteral("TOTALES: "));
            p.n(p.vfila, 96, LibText::Formatotxt(total, debitos));
            p.n(p.vfila, 112, LibText::Formatotxt(total, creditos));
        } else {
            p.n(p.vfila++, 92, QStringLiteral("----------------- -----------------"));
            p.n(p.vfila, 66, QStringLiteral("TOTALES: "));
            p.n(p.vfila, 92, LibText::Formatotxt(total, debitos));
            p.n(p.vfila, 110, LibText::Formatotxt(total, creditos));
        }
        T::pr_noenfa();
        p.vfila += 4;
        p.n(p.vfila++, 30, QStringLiteral("----------------------        -----------------------         ----------------------"));
        p.n(p.vfila, 30, QStringLiteral("     ELABORO                         REVISO                            APROBO       "));
        p.cerrar(nota ? GlobalC().gLongNC : GlobalC().gLongCC);
    });
}

}  // namespace

bool FormatosTextoComprobante::ComprobanteTexto(data::RecordSource& lineas)
{
    return imprimir(lineas, false);
}

bool FormatosTextoComprobante::NotaContaTexto(data::RecordSource& lineas)
{
    return imprimir(lineas, true);
}

bool FormatosTextoComprobante::ImpRCEspec2(data::RecordSource& r, double gvalrecibo)
{
    return BalanceTexto::imprimirFuente([&] {
        int vfila = 0, vpag = 1;
        const auto ajuste = [](const char* k) { return SettingsStore::LeeVar(QString::fromLatin1(k)); };
        const auto encabezado = [&] {
            T::pr_normal();
            T::n(0, 0, QString());
            vfila = 0;
            T::n(0, 1, ajuste("GFVETEXTO1"));
            T::n(0, 45, QStringLiteral("PAG: ") + QString::number(vpag));
            T::n(1, 1, ajuste("GFVETEXTO2"));
            T::n(1, 45, QStringLiteral("Fecha: ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
            T::n(1, 64, QTime::currentTime().toString(QStringLiteral("hh:mm ap")));
            T::n(2, 1, ajuste("GFVETEXTO3"));
            if (vpag > 1) {
                T::n(4, 20, QStringLiteral(" VIENE DE  RECIBO DE CAJA Nº: ") + numeroCompleto(r));
                vfila = 5;
            } else {
                T::pr_enfa();
                T::n(4, 1, QStringLiteral("RECIBO DE CAJA No.: ") + campo(r, "NUMERO"));
                T::pr_noenfa();
                T::n(6, 1, QStringLiteral("FECHA      : ") + LibDates::FechaLetras(r.value(QStringLiteral("FECHA")).asDate()));
                T::n(7, 1, QStringLiteral("RECIBIDO DE: ") + campo(r, "NOMTER").left(34));
                T::n(7, 50, QStringLiteral("NIT : ") + campo(r, "NITTRI"));
                T::n(8, 1, QStringLiteral("CONCEPTO   : ") + sinSaltos(campo(r, "OBS")).left(60));
                T::n(9, 1, QStringLiteral("VALOR      : ") + LibText::Formatotxt(QStringLiteral("###,###,###,##0"), gvalrecibo).trimmed());
                const QString letras = LibAmountWords::Monto_Esc(gvalrecibo);
                T::n(10, 1, QString(13, QLatin1Char(' ')) + letras.left(60));
                vfila = 11;
                if (letras.size() > 60) T::n(vfila++, 1, QString(13, QLatin1Char(' ')) + letras.mid(60, 120));
            }
            T::pr_conden();
            T::n(vfila++, 2, QString(125, QLatin1Char('-')));
            T::n(vfila++, 2,
                 QStringLiteral("CODIGO       CUENTA                         DETALLE                                        "
                                "           DEBITOS        CREDITOS"));
            T::n(vfila++, 2, QString(125, QLatin1Char('-')));
        };
        double debitos = 0, creditos = 0;
        const QString mascara = QStringLiteral("####,###,##0.00");
        r.first();
        encabezado();
        for (; !r.eof(); r.next()) {
            if (vfila > 28) {
                ++vpag;
                encabezado();
            }
            T::n(vfila, 2, campo(r, "CODIGO"));
            T::n(vfila, 15, campo(r, "NOMBRE").left(30));
            const QString detalle = sinSaltos(campo(r, "OBSTRA"));
            T::n(vfila, 46, detalle.left(50));
            const double v = r.value(QStringLiteral("VALORTRA")).asFloat();
            const bool debito = campo(r, "TIPOCD") == QLatin1String("D");
            T::n(vfila, debito ? 96 : 112, LibText::Formatotxt(mascara, v));
            (debito ? debitos : creditos) += v;
            if (!detalle.mid(50, 50).trimmed().isEmpty()) T::n(++vfila, 46, detalle.mid(50, 50));
            ++vfila;
        }
        r.first();
        if (vfila > 25) {
            ++vpag;
            encabezado();
        }
        T::pr_enfa();
        T::n(vfila++, 96, QStringLiteral("---------------   -------------"));
        T::n(vfila, 75, QStringLiteral("SUMAS IGUALES: "));
        T::n(vfila, 96, LibText::Formatotxt(mascara, debitos));
        T::n(vfila, 112, LibText::Formatotxt(mascara, creditos));
        T::pr_noenfa();
        vfila += 4;
        T::n(vfila++, 2, QStringLiteral("----------------    -----------------      -----------------                "
                                        "---------------------------"));
        T::n(vfila, 2, QStringLiteral("ELABORO             REVISO                 APROBO                           FIRMA Y "
                                      "SELLO BENEFICIARIO "));
        T::n(33, 0, QStringLiteral(" "));
    });
}

}  // namespace qor
