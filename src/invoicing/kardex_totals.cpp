#include "invoicing/kardex_totals.h"

#include <QDate>
#include <QHash>
#include <QStringList>
#include <cmath>
#include <memory>

#include "core/lib/lib.h"
#include "core/lib/lib_rounding.h"
#include "core/services/document_totals.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "invoicing/run_settings.h"
#include "invoicing/stored_line_values.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/db/unit_of_work.h"

namespace qor {

namespace {

constexpr int kIntentos = 10;

double r2(double x)
{
    return LibRounding::redondea(x, 2);
}
double r3(double x)
{
    return LibRounding::redondea(x, 3);
}
// The nearest whole number, ties to the even one.
double redondo(double x)
{
    return std::nearbyint(x);
}

bool en(const QString& codigo, std::initializer_list<const char*> codigos)
{
    for (const char* c : codigos)
        if (codigo == QLatin1String(c)) return true;
    return false;
}

// A self-withholding that starts at a date: on when the date is empty or a valid date before
// the document's; an unreadable date counts as off.
bool desdeFecha(const QString& fecha, const QDate& documento)
{
    if (fecha.isEmpty()) return true;
    QDate d = QDate::fromString(fecha, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) d = QDate::fromString(fecha, QStringLiteral("d/M/yyyy"));
    return d.isValid() && documento.isValid() && d < documento;
}

// The aggregates of the lines, in one read.
const char* const kLineas =
    "SELECT "
    " SUM((D.PRECIOBASE + COALESCE(D.DAJUSTEBASE, 0)) * D.CANLISTA) "
    "   + SUM(IIF(D.CANLISTA = 0 AND D.PRECIOLISTA = 0, D.PRECIOBASE + COALESCE(D.DAJUSTEBASE, 0), 0)) AS BASE, "
    " SUM(D.PRECIOIVA * D.CANLISTA) + SUM(IIF(D.CANLISTA = 0 AND D.PRECIOLISTA = 0, D.PRECIOIVA, 0)) AS IVA, "
    " SUM(D.PRECIOICONSUMO * D.CANLISTA) "
    "   + SUM(IIF(D.CANLISTA = 0 AND D.PRECIOLISTA = 0, D.PRECIOICONSUMO, 0)) AS ICONSUMO, "
    " SUM(D.IMPADVA * D.CANLISTA) + SUM(IIF(D.CANLISTA = 0 AND D.PRECIOLISTA = 0, D.IMPADVA, 0)) AS ADVA, "
    " SUM(D.PRECIOIPUU) AS IPUU, "
    " SUM(D.IMPICUI * D.CANLISTA) + SUM(IIF(D.CANLISTA = 0 AND D.PRECIOLISTA = 0, D.IMPICUI, 0)) AS ICUI, "
    " SUM(D.PRECIOCARBON * D.CANLISTA) "
    "   + SUM(IIF(D.CANLISTA = 0 AND D.PRECIOLISTA = 0, D.PRECIOCARBON, 0)) AS CARBON, "
    " SUM(IIF(D.EXCLUIDO = 'S', D.PRECIOIVA * D.CANLISTA, 0)) AS IVAEXC, "
    " SUM(IIF(D.EXCLUIDO = 'S', D.PRECIOBASE * D.CANLISTA, 0)) AS BASEEXC, "
    " COUNT(DISTINCT D.PORCIVA) AS TASAS, COUNT(DISTINCT NULLIF(D.PORCIVA, 0)) AS TASASNOCERO, "
    " MIN(NULLIF(D.PORCIVA, 0)) AS TASA, "
    " SUM(IIF(D.PORCIVA = MIN_TASA.T, (D.PRECIOBASE + COALESCE(D.DAJUSTEBASE, 0)) * D.CANLISTA, 0)) AS BASETASA, "
    " MIN(IIF(D.EXCLUIDO = 'S', NULLIF(D.PORCIVA, 0), NULL)) AS TASAEXC, "
    " SUM(COALESCE(D.DVRINC, 0)) AS INC, SUM(IIF(M.INCASUMIDO = 'S', COALESCE(D.DVRINC, 0), 0)) AS INCASUMIDO, "
    " SUM(IIF(M.CODIGO = :PROPINA, D.PRECIOBASE, 0)) AS PROPINA, "
    " MAX(IIF(M.CODIGO = :AIU, 1, 0)) AS HAYAIU, "
    " SUM(IIF(G.CODIGO LIKE '00.%' AND M.CODIGO IS DISTINCT FROM :AIU, D.PRECIOBASE * D.CANLISTA, 0)) AS BASEA, "
    " SUM(IIF(M.CODIGO = :AIU, D.PRECIOBASE * D.CANLISTA, 0)) AS BASEI, "
    " MAX(IIF(D.CANMAT - COALESCE(D.REMTOTFAC, 0) > 0, 1, 0)) AS PENDIENTE "
    "FROM DEKARDEX D "
    "CROSS JOIN (SELECT MIN(NULLIF(PORCIVA, 0)) AS T FROM DEKARDEX WHERE KARDEXID = :ID) MIN_TASA "
    "LEFT JOIN MATERIAL M ON M.MATID = D.MATID LEFT JOIN GRUPMAT G ON G.GRUPMATID = M.GRUPMATID "
    "WHERE D.KARDEXID = :ID";

// The header with what the run needs of its parties, in one read.
const char* const kEncabezado =
    "SELECT K.FECASENTAD, K.FECHA, K.FORMAPAGO, K.MOTIVOCIERRE, K.ASENTANDO, K.VRBASE, K.VRRFTE, K.VRRICA, "
    " K.VRRCREE, K.TOTAL, K.AJUSTEBASE, T.TERID AS HAYCLIENTE, T.BASERETICA, T.BASERETFTE, T.BASERETIVA, "
    " TS.REGSIMPLIF, Z.NOMBRE AS ZONA, DA.NOMBRE AS NOMDESPACHA, DA.NIT AS NITDESPACHA, V.NOMBRE AS NOMVEN, "
    " V.NIT AS NITVEN "
    "FROM KARDEX K LEFT JOIN TERCEROS T ON T.TERID = K.CLIENTE LEFT JOIN TERCEROSSELF TS ON TS.TERID = K.CLIENTE "
    "LEFT JOIN ZONAS Z ON Z.ZONAID = T.ZONA1 LEFT JOIN TERCEROS DA ON DA.TERID = K.DESPACHAR_A "
    "LEFT JOIN TERCEROS V ON V.TERID = K.VENDEDOR WHERE K.KARDEXID = :ID";

// The payment rows by kind (credit "2" or not) and the concept rows by withholding kind.
const char* const kFilas =
    "SELECT "
    " (SELECT SUM(IIF(COALESCE(F.TIPO, '') <> '2', P.VALOR * 100, 0)) / 100 FROM DEKARDEXFP P "
    "   JOIN FORMAPAGO F ON F.FORMAPAGOID = P.FORMAPAGOID WHERE P.KARDEXID = :ID) AS CONTADO, "
    " (SELECT SUM(IIF(F.TIPO = '2', P.VALOR * 100, 0)) / 100 FROM DEKARDEXFP P "
    "   JOIN FORMAPAGO F ON F.FORMAPAGOID = P.FORMAPAGOID WHERE P.KARDEXID = :ID) AS CREDITO, "
    " X.D, X.DTODOS, X.R, X.C, X.I, X.E "
    "FROM (SELECT SUM(IIF(COALESCE(C.RETTIPO, '') NOT IN ('A', 'U'), R.VALORDTO, 0)) AS D, "
    "       SUM(R.VALORDTO) AS DTODOS, "
    "       SUM(IIF(C.RETTIPO = 'R', R.VALORDTO, 0)) AS R, SUM(IIF(C.RETTIPO = 'C', R.VALORDTO, 0)) AS C, "
    "       SUM(IIF(C.RETTIPO = 'I', R.VALORDTO, 0)) AS I, SUM(IIF(C.RETTIPO = 'E', R.VALORDTO, 0)) AS E "
    "      FROM DEKARDEXDTO R LEFT JOIN CONCEPTO C ON C.CONCID = R.CONCID WHERE R.KARDEXID = :ID) X";

double num(const db::Query& q, const char* campo)
{
    const db::Value& v = q.field(QString::fromLatin1(campo));
    return v.isNull() ? 0.0 : v.asFloat();
}

QString txt(const db::Query& q, const char* campo)
{
    return q.field(QString::fromLatin1(campo)).asString().trimmed();
}

// The columns of the UPDATE and their values, in the order they are written.
class Sentencia {
public:
    void poner(const char* columna, const db::Value& v) { cols_.emplace_back(QString::fromLatin1(columna), v); }
    void ejecutar(db::Connection& c, db::Transaction& tr, const QString& kardexId)
    {
        QStringList sets;
        for (std::size_t i = 0; i < cols_.size(); ++i) sets << QStringLiteral("%1 = :P%2").arg(cols_[i].first).arg(i);
        db::Query q(c, QStringLiteral("UPDATE KARDEX SET %1 WHERE KARDEXID = :ID").arg(sets.join(QStringLiteral(", "))),
                    &tr);
        for (std::size_t i = 0; i < cols_.size(); ++i) q.bind(QStringLiteral("P%1").arg(i), cols_[i].second);
        q.bind(QStringLiteral("ID"), kardexId.trimmed().toLongLong());
        Lib().ExecSQLConReintentosOError(q, kIntentos,
                                         QStringLiteral("Los totales del documento siguen bloqueados por otro usuario "
                                                        "(deadlock). No se pudieron grabar."));
    }

private:
    std::vector<std::pair<QString, db::Value>> cols_;
};

void calcular(db::Connection& c, db::Transaction& tr, const QString& kardexId, const QString& codcompArg,
              double retfte, double retiva, double retica, double retcree)
{
    const QString codcomp = codcompArg.trimmed().toUpper();
    const qint64 id = kardexId.trimmed().toLongLong();
    TGlobalF& gf = GlobalF();

    // 1. The header
    db::Query h(c, QString::fromLatin1(kEncabezado), &tr);
    h.bind(QStringLiteral("ID"), id).open();
    if (h.isEmpty() || !h.field(QStringLiteral("FECASENTAD")).isNull()) return;
    const QDate fecha = h.field(QStringLiteral("FECHA")).isNull() ? QDate()
                                                                   : h.field(QStringLiteral("FECHA")).asDateTime().date();
    const bool compras = en(codcomp, {"FC", "PT", "DC", "RE", "PC", "RQ"});
    const bool conceptos = en(codcomp, {"FC", "FV", "DC", "DV", "PV", "CT"});
    const bool simplificado = en(codcomp, {"FC", "PC", "DC"}) && txt(h, "REGSIMPLIF") == QLatin1String("S");
    const QHash<QString, QString> var = variablesDeCorrida(
        c, tr, {QStringLiteral("GSUMAIUBASE"), QStringLiteral("GCALSIEMRETENVENTA"), QStringLiteral("GEMPAUTOICA"),
                QStringLiteral("FECAUTOICA"), QStringLiteral("FECAUTOCREE")});

    // 2 to 6. The lines
    const QString propina = gf.gManejaPropina && gf.gComoArticulo ? gf.gartpropina.trimmed() : QString();
    const QString aiu = gf.gManAIU ? gf.garticuloAIU.trimmed() : QString();
    db::Query l(c, QString::fromLatin1(kLineas), &tr);
    l.bind(QStringLiteral("ID"), id)
        .bind(QStringLiteral("PROPINA"), propina.isEmpty() ? db::Value() : db::Value(propina))
        .bind(QStringLiteral("AIU"), aiu.isEmpty() ? db::Value() : db::Value(aiu))
        .open();
    const double T = propina.isEmpty() ? 0 : num(l, "PROPINA");
    double A = 0, I = 0;
    if (!aiu.isEmpty() && num(l, "HAYAIU") > 0) {
        A = num(l, "BASEA");
        if (var.value(QStringLiteral("GSUMAIUBASE")) == QLatin1String("N")) I = num(l, "BASEI");
    }
    int N = 0;
    bool unica = false;
    if (gf.gajustarivasobrebase && gf.gPreIncIva) {
        N = int(num(l, "TASAS"));
        gf.gajustarivaventa = false;
    }
    if (gf.gajustarivaventa && ((gf.gajustarivasobrebase && en(codcomp, {"FV", "DV"})) ||
                                (gf.givasobrebasecompra && en(codcomp, {"FC", "DC", "PC"}))))
        unica = num(l, "TASASNOCERO") <= 1;
    const double base = r2(num(l, "BASE"));
    const double iva = r2(num(l, "IVA"));
    const double iconsumo = r2(num(l, "ICONSUMO"));
    const double adva = r2(num(l, "ADVA"));
    const double ipuu = r2(num(l, "IPUU"));
    const double icui = r2(num(l, "ICUI"));
    const double carbon = r2(num(l, "CARBON"));
    const double E = r2(num(l, "IVAEXC"));
    const double EB = r2(num(l, "BASEEXC"));
    const double R = num(l, "TASA") / 100;
    const double RB = r2(num(l, "BASETASA"));
    const double RE = num(l, "TASAEXC") / 100;

    // 7. VAT on the base
    const bool sobreBase = (gf.gajustarivasobrebase || gf.givasobrebasecompra) && unica;
    auto ivaSobreBase = [](double b, double tasa) {
        double x = r3(b * tasa);
        const long long n = std::llround(1000 * (x - std::trunc(x)));
        if (n % 1000 != 0 && n % 5 == 0) x -= 0.005;  // a third decimal of 5 goes down
        return r2(x);
    };
    double ajusteIva = 0, ajusteIvaExc = 0;
    const bool ivaEntero = (gf.gAjustarIva && !compras) || (gf.gAjusIvaCom && compras);
    {
        double cc = sobreBase ? ivaSobreBase(RB, R) : 0;
        if (cc == 0 && codcomp == QLatin1String("DC") && gf.givasobrebasecompra) cc = iva;
        if (sobreBase) ajusteIva = r2(cc - iva);
        if (ivaEntero) ajusteIva = redondo(iva) + ajusteIva - iva;
        double ce = sobreBase ? ivaSobreBase(EB, RE) : 0;
        if (ce == 0 && codcomp == QLatin1String("DC") && gf.givasobrebasecompra) ce = E;
        if (sobreBase) ajusteIvaExc = r2(ce - E);
        if (ivaEntero) ajusteIvaExc = redondo(E) + ajusteIvaExc - E;
    }

    // 8. Gross and the split of a price with VAT included
    double ajusteBase = 0;
    const double G = base + iva + iconsumo + ipuu + adva + icui + carbon + ajusteIva - (E + ajusteIvaExc);
    if (gf.gajustarivasobrebase && gf.gPreIncIva && N == 1 && !LibRounding::montosIguales(base * R, iva)) {
        const double nb = r2(G / (1 + R));
        ajusteBase = r2(nb - base);
        const double ni = r2(G - nb);
        ajusteIva = r2(ni - iva);
    }

    // 9. Withholdings
    const bool retEnteras = compras ? gf.gredondearretInv : gf.gredondearretFac;
    auto rw = [retEnteras](double x) { return LibRounding::redondea(x, retEnteras ? 0 : 2); };
    const double f = retfte / 100, v = retiva / 100, i = retica / 1000, k = retcree / 100;
    double vrrfte, vrrica, vrrcree;
    if (codcomp == QLatin1String("FV") && (A > 0 || T > 0 || I > 0)) {
        const double wb = base - T - A + I;
        vrrfte = (gf.gPreIncIva && var.value(QStringLiteral("GSUMAIUBASE")) == QLatin1String("N") && gf.gManAIU &&
                  I != 0)
                     ? rw(I * f)
                     : rw(wb * f);
        vrrica = rw(wb * i);
        vrrcree = rw(wb * k);
    } else {
        vrrfte = rw(base * f);
        vrrica = rw(base * i);
        vrrcree = rw(base * k);
    }
    double vrriva = rw((iva + ajusteIva) * v);

    // 10. The customer's thresholds (sales invoices)
    Sentencia s;
    std::vector<std::pair<const char*, double>> porcentajes;
    if (codcomp == QLatin1String("FV") && !h.field(QStringLiteral("HAYCLIENTE")).isNull()) {
        auto supera = [&](const char* campo) {
            const db::Value& t = h.field(QString::fromLatin1(campo));
            return !t.isNull() && LibRounding::comparaMontos(t.asFloat(), base) > 0;
        };
        if (supera("BASERETICA")) {
            vrrica = 0;
            porcentajes.emplace_back("RETICA", 0);
        }
        if (supera("BASERETFTE") && txt(h, "ASENTANDO") == QLatin1String("S") &&
            var.value(QStringLiteral("GCALSIEMRETENVENTA")) != QLatin1String("S")) {
            vrrfte = 0;
            porcentajes.emplace_back("RETFTE", 0);
        }
        if (supera("BASERETIVA")) {
            vrriva = 0;
            porcentajes.emplace_back("RETIVA", 0);
        }
    }

    // 11. Total and the simplified-regime adjustment
    const double total = r2(G - (vrrfte + vrriva + vrrica + vrrcree));
    double ajusteNeto = 0;
    if (simplificado)
        ajusteNeto = num(h, "VRBASE") - num(h, "VRRFTE") - num(h, "VRRICA") - num(h, "VRRCREE") - num(h, "TOTAL");

    // 12 and 13. Payment and concept rows
    db::Query fr(c, QString::fromLatin1(kFilas), &tr);
    fr.bind(QStringLiteral("ID"), id).open();
    const QString forma = txt(h, "FORMAPAGO");
    const bool autoIca = var.value(QStringLiteral("GEMPAUTOICA")) == QLatin1String("S") &&
                         desdeFecha(var.value(QStringLiteral("FECAUTOICA")), fecha);
    const bool autoCree = gf.gEmpAutoCree && desdeFecha(var.value(QStringLiteral("FECAUTOCREE")), fecha);
    double D = 0;
    if (conceptos) {
        D = num(fr, "D");
        const double fteC = vrrfte + num(fr, "R"), icaC = vrrica + num(fr, "C"), creeC = vrrcree + num(fr, "E");
        if (gf.gAjustarNeto && !compras) {
            double X = total - D;
            if (gf.gesAutoRete) {
                X += fteC + creeC + (autoIca ? icaC : 0);
            } else if (en(codcomp, {"FV", "DV"})) {
                X += (autoCree ? creeC : 0) + (autoIca ? icaC : 0);
            }
            ajusteNeto = redondo(X) - X;
        }
    }
    double fpContado, fpCredito;
    if (forma == QLatin1String("CO")) {
        fpContado = total + ajusteNeto;
        fpCredito = 0;
    } else if (forma == QLatin1String("CR")) {
        fpContado = 0;
        fpCredito = total + ajusteNeto;
    } else {
        fpContado = num(fr, "CONTADO");
        fpCredito = num(fr, "CREDITO");
    }

    // 14. Stored total and INC
    const double totalGrabado = r2(total - D);
    const double vrinc = num(l, "INC") - num(l, "INCASUMIDO");

    // 16. The statement (per-code columns in between)
    const bool api = DatosF().gredondearApi.trimmed() == QLatin1String("S");
    auto monto = [api](double x) { return db::Value(LibRounding::redondea(x, api ? 0 : 2)); };
    auto nulo = [](const QString& t) { return t.isEmpty() ? db::Value() : db::Value(t); };
    s.poner("VRBASE", monto(base));
    s.poner("VRIVA", monto(iva));
    s.poner("VRIVAEXC", monto(E));
    s.poner("VRICONSUMO", monto(iconsumo));
    s.poner("VRRFTE", monto(vrrfte));
    s.poner("VRRIVA", monto(vrriva));
    s.poner("VRRICA", monto(vrrica));
    s.poner("TOTAL", api ? monto(totalGrabado) : db::Value(totalGrabado));
    s.poner("VRRCREE", monto(vrrcree));
    s.poner("AJUSTEIVA", r2(ajusteIva));
    s.poner("AJUSTENETO", r2(ajusteNeto));
    s.poner("AJUSTEIVAEXC", r2(ajusteIvaExc));
    s.poner("FPCONTADO", r2(fpContado));
    s.poner("FPCREDITO", r2(fpCredito));
    s.poner("AJUSTEBASE", r2(ajusteBase));

    // 15. Per-code columns
    const double K = (gf.gesAutoRete ? vrrfte + vrrcree : (autoCree ? vrrcree : 0)) + (autoIca ? vrrica : 0);
    const double netoIva = iva + ajusteIva;
    const double netoIvaExc = E + ajusteIvaExc;
    const double vrdctosRet = vrrfte + vrriva + vrrcree + vrrica;
    auto dos = [](double x) { return db::Value(r2(x)); };
    if (en(codcomp, {"FV", "DV"})) {
        const double vrtotal = netoIva + base - netoIvaExc + iconsumo + ipuu + ajusteBase + adva + icui + carbon + vrinc;
        const double vrdctos = vrrfte + vrrica + vrriva + D + vrrcree;
        s.poner("VRDCTOS", monto(vrdctos));
        s.poner("NETOIVA", monto(netoIva));
        s.poner("NETOIVAEXC", monto(netoIvaExc));
        s.poner("VRTOTAL", monto(vrtotal));
        s.poner("NETO", monto(vrtotal - vrdctos + K + ajusteNeto));
        s.poner("NETOBASE", monto(base + ajusteBase));
        s.poner("NOMDESPACHA", nulo(txt(h, "NOMDESPACHA")));
        s.poner("NOMVENDEDOR", nulo(txt(h, "NOMVEN")));
        s.poner("CODVEN", nulo(txt(h, "NITVEN")));
        s.poner("ZONATERCERO", nulo(txt(h, "ZONA")));
    } else if (en(codcomp, {"FC", "DC"})) {
        const double vrtotal = base + iva + iconsumo + adva + icui + ajusteIva + ajusteBase;
        const double dall = num(fr, "DTODOS");
        s.poner("VRTOTAL", dos(vrtotal));
        if (codcomp == QLatin1String("FC")) {
            const double dnet = dall - (simplificado ? num(fr, "I") : 0);
            s.poner("CALVRRFTE", dos(vrrfte + num(fr, "R")));
            s.poner("CALVRICA", dos(vrrica + num(fr, "C")));
            s.poner("CALVRIVA", dos(vrriva + num(fr, "I")));
            s.poner("CALVRCREE", dos(vrrcree + num(fr, "E")));
            s.poner("VRDCTOS", dos(vrdctosRet + dall));
            s.poner("NETOIVA", LibRounding::redondea(netoIva, gf.gAjusIvaCom ? 0 : 2));
            s.poner("NETO", dos(simplificado ? base - (vrrfte + vrrcree + vrrica + dnet) + ajusteBase
                                             : totalGrabado + ajusteNeto));
        } else {
            s.poner("VRDCTOS", dos(vrdctosRet + dall));
            s.poner("NETOIVA", dos(netoIva));
            s.poner("NETO", dos(simplificado ? base - (vrrfte + vrrcree + vrrica + dall) + ajusteBase
                                             : totalGrabado + ajusteNeto));
        }
        s.poner("NETOBASE", dos(base + ajusteBase));
    } else if (en(codcomp, {"RE", "RS"})) {
        s.poner("VRTOTAL", dos(base + iva + iconsumo + ajusteIva + ipuu + icui));
        s.poner("VRDCTOS", dos(vrdctosRet));
        s.poner("NETOIVA", dos(netoIva));
        s.poner("NETO", dos((netoIva + base - netoIvaExc + iconsumo + ajusteBase + adva + ipuu + icui) - vrdctosRet +
                            K + ajusteNeto));
        s.poner("NOMDESPACHA", nulo(txt(h, "NOMDESPACHA")));
    } else if (codcomp == QLatin1String("PV")) {
        s.poner("VRTOTAL", dos(base + iva + iconsumo + ajusteIva + icui));
        s.poner("VRDCTOS", dos(vrdctosRet));
        s.poner("NETOIVA", dos(netoIva));
        s.poner("NETO", dos((netoIva + base - netoIvaExc + iconsumo + ajusteBase + adva + icui) - vrdctosRet + K +
                            ajusteNeto));
        s.poner("TOTFACT", gf.gmuestrapendfact ? db::Value(num(l, "PENDIENTE") > 0 ? "N" : "S") : db::Value());
        s.poner("NOMDESPACHA", nulo(txt(h, "NOMDESPACHA")));
        s.poner("CODDESPACHAA", nulo(txt(h, "NITDESPACHA")));
        s.poner("CERRADO", h.field(QStringLiteral("MOTIVOCIERRE")).isNull() ? "N" : "S");
    } else if (codcomp == QLatin1String("PC")) {
        s.poner("VRTOTAL", dos(base + iva + iconsumo + ajusteIva));
        s.poner("VRDCTOS", dos(vrdctosRet));
        s.poner("NETOIVA", dos(netoIva));
        s.poner("NETO", dos(simplificado ? base - (vrrfte + vrrcree + vrrica) + ajusteBase : totalGrabado + ajusteNeto));
    } else if (codcomp == QLatin1String("CT")) {
        const double vrtotal = base + iva + iconsumo + ajusteBase + ajusteIva + icui;
        s.poner("VRTOTAL", dos(vrtotal));
        s.poner("VRDCTOS", dos(vrdctosRet));
        s.poner("NETOIVA", dos(netoIva));
        s.poner("NETO", dos(autoCree ? vrtotal - D + vrrcree + ajusteNeto : totalGrabado + ajusteNeto));
        s.poner("NETOBASE", dos(num(h, "VRBASE") + num(h, "AJUSTEBASE")));
    }
    s.poner("VRINC", vrinc);
    s.poner("VRADVA", adva);
    s.poner("VRIPUU", r2(ipuu));
    s.poner("VRICUI", r2(icui));
    s.poner("VRCARBON", r2(carbon));
    for (const auto& [columna, valor] : porcentajes) s.poner(columna, valor);
    s.ejecutar(c, tr, kardexId);
}

class ServicioTotales : public DocumentTotalsService {
public:
    void CalcularTotKdx(const QString& kardexId, const QString& codcomp, double ret1, double ret2, double ret3,
                        double ret4) override
    {
        KardexTotals::CalcularTotKdx(kardexId, codcomp, ret1, ret2, ret3, ret4);
    }
    void CalcularTotDKdx(const QString& kardexId, double factor) override
    {
        StoredLineValues::CalcularTotDKdx(kardexId, factor);
    }
    void CalcularTotDKdxFP(const QString& kardexId) override { StoredLineValues::CalcularTotDKdxFP(kardexId); }
};

}  // namespace

void KardexTotals::CalcularTotKdx(const QString& kardexId, const QString& codcomp, double retfte, double retiva,
                                  double retica, double retcree)
{
    db::Connection& c = DatosCAux().IBCBDActual;
    db::UnitOfWork unidad(c, QStringLiteral("TOTALES_KDX"));
    calcular(c, unidad.transaction(), kardexId, codcomp, retfte, retiva, retica, retcree);
    unidad.commit();
}

void KardexTotals::CalcularTotKdx(db::Transaction& tr, const QString& kardexId, const QString& codcomp, double retfte,
                                  double retiva, double retica, double retcree)
{
    calcular(*tr.defaultConnection(), tr, kardexId, codcomp, retfte, retiva, retica, retcree);
}

void installTotalesKardex()
{
    setDocumentTotalsService(std::make_shared<ServicioTotales>());
}

}  // namespace qor
