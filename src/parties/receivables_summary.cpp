#include "parties/receivables_summary.h"

#include <initializer_list>

#include "core/lib/lib.h"
#include "core/session/datos_c_aux.h"
#include "parties/setting_list_condition.h"
#include "parties/utility_bill_settings.h"
#include "platform/db/query.h"
#include "platform/text/display_format.h"

namespace qor {

namespace {

const QString kMascaraLinea = QStringLiteral("#,###,###,###");

// A statement over the subscriber (:TERID) at the bill date (:FECHA) with the conditions
// appended in order where the text holds "%1", "%2"...
class Consulta {
public:
    Consulta(QString sql, int terid, const QDate& fecha, std::initializer_list<db::SqlCondition> condiciones = {})
        : q_(DatosCAux().IBCBDActual)
    {
        for (const db::SqlCondition& c : condiciones) sql = sql.arg(c.text);
        q_.setSql(sql);
        for (const db::SqlCondition& c : condiciones) c.bindTo(q_);
        if (q_.hasParam(QStringLiteral("TERID"))) q_.bind(QStringLiteral("TERID"), terid);
        if (q_.hasParam(QStringLiteral("FECHA"))) q_.bind(QStringLiteral("FECHA"), fecha);
    }
    db::Query& bind(const QString& nombre, const db::Value& v) { return q_.bind(nombre, v); }
    db::Query& abrir() { return q_.open(); }
    // The first column of the first row; 0 when there is none or it is null.
    double numero()
    {
        q_.open();
        return q_.eof() ? 0 : q_.field(0).asFloat();
    }

private:
    db::Query q_;
};

// The balance of instalments: SALVAL, negated for concepts of expense.
const QString kSaldo = QStringLiteral("SUM(CASE WHEN c.TIPOIE = 'E' THEN -dd.SALVAL ELSE dd.SALVAL END)");
// Posted receivable documents of the subscriber, the document 1 always left out.
const QString kDocumentosCartera =
    QStringLiteral("d.TERID = :TERID AND d.FECASENT IS NOT NULL AND d.DOCUID <> 1 AND d.TIPOIE = 'I'");
// Income concepts.
const QString kConceptoIngreso = QStringLiteral("dd.CONCID IN (SELECT CONCID FROM CONCEPTO WHERE TIPOIE = 'I')");

// A line of the receivables in the others block: value with the mask, no unit price.
void agregarLinea(OtrosFactura& otros, const QString& cantidad, const QString& descripcion, double valor,
                  const QString& marca)
{
    otros.bloque.agregar(cantidad, descripcion, QString(), text::formatNumber(kMascaraLinea, valor));
    otros.marcas += marca + BloqueFactura::fin();
}

void ultimoPago(int terid, const QDate& fecha, const AjustesFacturaSP& a, ResumenCartera& r)
{
    std::optional<Consulta> c;
    if (a.excluirAnticipos) {
        // the bank of adjustments is left out when the setting names one that exists
        db::SqlCondition banco;
        if (!a.bancoAjustes.isEmpty()) {
            db::Query b(DatosCAux().IBCBDActual, QStringLiteral("SELECT BCOID FROM BANCO WHERE CODIGO = :CODIGO"));
            b.bind(QStringLiteral("CODIGO"), a.bancoAjustes).open();
            if (!b.eof())
                banco.text = QStringLiteral(" AND dr.BCOID <> ") + banco.add(QStringLiteral("BCO"), b.field(0));
        }
        c.emplace(QStringLiteral("SELECT MAX(r.RECIBOID) FROM RECIBO r JOIN DERECIFP dr ON dr.RECIBOID = r.RECIBOID "
                                 "WHERE r.TERID = :TERID AND r.FECHA < :FECHA%1%2 AND r.RECIBOID NOT IN ("
                                 "SELECT a.RECIBOID FROM RECIBO a JOIN DERECIBO ad ON ad.RECIBOID = a.RECIBOID "
                                 "JOIN CONCEPTO ac ON ac.CONCID = ad.CONCID "
                                 "WHERE a.TERID = :TERID AND a.FECHA < :FECHA AND ac.CODIGO = 'IA')"),
                  terid, fecha, std::initializer_list<db::SqlCondition>{a.recibos(), banco});
    } else {
        c.emplace(QStringLiteral("SELECT MAX(r.RECIBOID) FROM RECIBO r JOIN DERECIBO dr ON dr.RECIBOID = r.RECIBOID "
                                 "WHERE r.TERID = :TERID AND r.FECHA <= :FECHA%1"),
                  terid, fecha, std::initializer_list<db::SqlCondition>{a.recibos()});
    }
    db::Query& q = c->abrir();
    if (q.eof() || q.field(0).isNull()) return;
    db::Query p(DatosCAux().IBCBDActual, QStringLiteral("SELECT FECHA, NETO FROM RECIBO WHERE RECIBOID = :ID"));
    p.bind(QStringLiteral("ID"), q.field(0)).open();
    if (p.eof()) return;
    r.fechaUltimoPago = p.field(QStringLiteral("FECHA")).asDate().toString(QStringLiteral("dd/MM/yyyy"));
    r.ultimoPago = numeroTexto(p.field(QStringLiteral("NETO")).asFloat());
}

void vencidas(int terid, const QDate& fecha, const AjustesFacturaSP& a, ResumenCartera& r, OtrosFactura& otros)
{
    r.facturasVencidas =
        int(Consulta(QStringLiteral("SELECT COUNT(DISTINCT d.NUMERO) FROM DOCUMENTO d WHERE ") + kDocumentosCartera +
                         QStringLiteral(" AND d.FECHA < :FECHA%1 AND EXISTS (SELECT 1 FROM DEDOCUM dd "
                                        "WHERE dd.DOCUID = d.DOCUID AND dd.SALVAL > 0)"),
                     terid, fecha, {a.documentos()})
                .numero());
    const QString sinReclamo = a.mostrarReclamacion ? QStringLiteral(" AND d.FECRECLAMO IS NULL") : QString();
    r.saldoVencido = Consulta(QStringLiteral("SELECT ") + kSaldo +
                                  QStringLiteral(" FROM DOCUMENTO d JOIN DEDOCUM dd ON dd.DOCUID = d.DOCUID "
                                                 "JOIN CONCEPTO c ON c.CONCID = dd.CONCID WHERE ") +
                                  kDocumentosCartera + QStringLiteral(" AND d.FECHA < :FECHA%1") + sinReclamo,
                              terid, fecha, {a.documentos()})
                         .numero();
    if (r.facturasVencidas > 0)
        agregarLinea(otros, QString::number(r.facturasVencidas), QStringLiteral("FACTURAS VENCIDAS "), r.saldoVencido,
                     QString());
    if (a.mostrarReclamacion) {
        Consulta c(QStringLiteral("SELECT d.NUMERO, ") + kSaldo +
                       QStringLiteral(" FROM DOCUMENTO d JOIN DEDOCUM dd ON dd.DOCUID = d.DOCUID "
                                      "JOIN CONCEPTO c ON c.CONCID = dd.CONCID WHERE ") +
                       kDocumentosCartera +
                       QStringLiteral(" AND d.FECHA < :FECHA%1 AND d.FECRECLAMO IS NOT NULL GROUP BY d.NUMERO"),
                   terid, fecha, {a.documentos()});
        for (const db::Row& fila : c.abrir().rows()) {
            ++r.facturasReclamadas;
            r.saldoReclamado += fila.at(1).asFloat();
        }
    }
    if (a.interesMora) {
        r.mora = Consulta(QStringLiteral("SELECT ") + kSaldo +
                              QStringLiteral(" FROM DOCUMENTO d JOIN DEDOCUM dd ON dd.DOCUID = d.DOCUID "
                                             "JOIN CONCEPTO c ON c.CONCID = dd.CONCID WHERE ") +
                              kDocumentosCartera + QStringLiteral(" AND d.FECHA < :FECHA%1%2"),
                          terid, fecha, {a.conceptosDeMora(), a.documentos()})
                     .numero();
    }
}

void refinanciacionDetallada(int terid, const QDate& fecha, const AjustesFacturaSP& a, ResumenCartera& r)
{
    if (valoresLista(a.prefijosCuotas).isEmpty()) return;
    const QString base = QStringLiteral(" FROM DOCUMENTO d JOIN DEDOCUM dd ON dd.DOCUID = d.DOCUID WHERE ") +
                         kDocumentosCartera + QStringLiteral("%1 AND dd.FECVENCE <= :FECHA");
    const qint64 ultima = qint64(Consulta(QStringLiteral("SELECT MAX(CAST(dd.ITEM AS INTEGER))") + base +
                                              QStringLiteral(" AND dd.ITEM <> '000'"),
                                          terid, fecha, {a.cuotas()})
                                     .numero());
    Consulta c(
        QStringLiteral("SELECT dd.ITEM, dd.SALVAL, d.NROCUOTAS") + base + QStringLiteral(" ORDER BY d.DOCUID, dd.ITEM"),
        terid, fecha, {a.cuotas()});
    for (const db::Row& fila : c.abrir().rows()) {
        const double saldo = fila.at(1).asFloat();
        if (saldo <= 0) continue;
        r.refinanciacionCuota = QStringLiteral("REFINANCIACION CUOTA N° ") + fila.at(0).asString().trimmed() +
                                QStringLiteral(" (") + QString::number(ultima) + QLatin1Char('/') +
                                fila.at(2).asString() + QLatin1Char(')');
        r.refinanciacionDetallada += saldo;
        r.refinanciacionSaldo = TLib::Formatotxt(QStringLiteral("#,###,###,###.00"), r.refinanciacionDetallada);
    }
}

// The instalment groups of one document and concept, with the balance still to fall due
// as a suffix of their line; answers the sum of the groups.
double gruposCuotas(int terid, const QDate& fecha, const QString& venceAntes, const QString& venceDespues,
                    std::initializer_list<db::SqlCondition> condiciones, OtrosFactura& otros, bool suntuario)
{
    Consulta grupos(QStringLiteral("SELECT dd.DOCUID, dd.CONCID, COUNT(*) AS CANT_CUOTAS, SUM(dd.SALVAL) AS SALDO, "
                                   "MAX(c.DESCRIP) AS DESCRIP FROM DOCUMENTO d "
                                   "JOIN DEDOCUM dd ON dd.DOCUID = d.DOCUID JOIN CONCEPTO c ON c.CONCID = dd.CONCID "
                                   "WHERE d.TERID = :TERID AND d.FECASENT IS NOT NULL AND d.DOCUID <> 1 "
                                   "AND dd.SALVAL > 0 AND ") +
                        kConceptoIngreso + QStringLiteral(" AND dd.FECVENCE ") + venceAntes +
                        QStringLiteral(" :FECHA%1%2 GROUP BY dd.DOCUID, dd.CONCID ORDER BY dd.DOCUID, dd.CONCID"),
                    terid, fecha, condiciones);
    double suma = 0;
    for (const db::Row& g : grupos.abrir().rows()) {
        Consulta despues(QStringLiteral("SELECT SUM(dd.SALVAL) FROM DEDOCUM dd WHERE dd.DOCUID = :DOCUID "
                                        "AND dd.CONCID = :CONCID AND dd.SALVAL > 0 AND dd.FECVENCE ") +
                             venceDespues + QStringLiteral(" :FECHA"),
                         terid, fecha);
        despues.bind(QStringLiteral("DOCUID"), g.at(0));
        despues.bind(QStringLiteral("CONCID"), g.at(1));
        const double porVencer = despues.numero();
        const QString sufijo =
            porVencer > 0 ? QStringLiteral(" (Saldo:") + text::formatNumber(kMascaraLinea, porVencer) + QLatin1Char(')')
                          : QString();
        const double saldo = g.at(3).asFloat();
        const QString descripcion = g.at(4).asString().trimmed() + sufijo;
        agregarLinea(otros, g.at(2).asString(), descripcion, saldo, QStringLiteral(" "));
        if (suntuario)
            otros.agregarSuntuario(descripcion, text::formatNumber(QStringLiteral("#,###,###,###.00"), saldo));
        suma += saldo;
    }
    return suma;
}

void refinanciacionAgrupada(int terid, const QDate& fecha, const AjustesFacturaSP& a, ResumenCartera& r,
                            OtrosFactura& otros)
{
    if (a.conRefinanciacion)
        r.cuotasVencidas += gruposCuotas(terid, fecha, QStringLiteral("<"), QStringLiteral(">="),
                                         {a.cuotas(), a.noRefinanciacion()}, otros, a.suntuario);
    else
        r.cuotasVencidas += gruposCuotas(terid, fecha, QStringLiteral("<="), QStringLiteral(">"),
                                         {a.cuotas(), db::SqlCondition()}, otros, a.suntuario);
    if (!a.conRefinanciacion) return;
    Consulta resumen(QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT dd.CONCID), SUM(dd.SALVAL) FROM DOCUMENTO d "
                                    "JOIN DEDOCUM dd ON dd.DOCUID = d.DOCUID "
                                    "WHERE d.TERID = :TERID AND d.FECASENT IS NOT NULL AND d.DOCUID <> 1 "
                                    "AND dd.SALVAL > 0 AND ") +
                         kConceptoIngreso + QStringLiteral(" AND dd.FECVENCE < :FECHA%1"),
                     terid, fecha, {a.refinanciacion()});
    const db::Query& q = resumen.abrir();
    if (q.eof()) return;
    const double cuotas = q.field(0).asFloat();
    const double conceptos = q.field(1).asFloat();
    if (conceptos <= 0) return;
    const double saldo = q.field(2).asFloat();
    agregarLinea(otros, numeroTexto(TLib::redondea(cuotas / conceptos, 0)), QStringLiteral("REFINANCIACION "), saldo,
                 QStringLiteral(" "));
    r.cuotasVencidas += saldo;
}

void anticipos(int terid, const QDate& fecha, ResumenCartera& r)
{
    r.anticiposRecibidos =
        Consulta(QStringLiteral("SELECT SUM(dr.VALOR) FROM RECIBO r JOIN DERECIBO dr ON dr.RECIBOID = r.RECIBOID "
                                "JOIN CONCEPTO c ON c.CONCID = dr.CONCID WHERE r.TERID = :TERID "
                                "AND r.FECASENT IS NOT NULL AND r.FECHA < :FECHA AND c.CODIGO STARTING WITH 'IA'"),
                 terid, fecha)
            .numero();
    r.anticiposAplicados =
        Consulta(QStringLiteral("SELECT SUM(fp.VALOR) FROM RECIBO r JOIN DERECIFP fp ON fp.RECIBOID = r.RECIBOID "
                                "JOIN BANCO b ON b.BCOID = fp.BCOID WHERE r.TERID = :TERID "
                                "AND r.FECASENT IS NOT NULL AND r.FECHA < :FECHA AND b.CODIGO = 'BIA'"),
                 terid, fecha)
            .numero();
}

}  // namespace

ResumenCartera ReceivablesSummary::resumir(int terid, const QDate& fecha, const AjustesFacturaSP& a,
                                           OtrosFactura& otros)
{
    ResumenCartera r;
    ultimoPago(terid, fecha, a, r);
    vencidas(terid, fecha, a, r, otros);
    if (a.detalleRefinanciacion)
        refinanciacionDetallada(terid, fecha, a, r);
    else
        refinanciacionAgrupada(terid, fecha, a, r, otros);
    if (!valoresLista(a.prefijosOtrasVentas).isEmpty())
        r.otrasVentas = gruposCuotas(terid, fecha, QStringLiteral("<="), QStringLiteral(">"),
                                     {a.otrasVentas(), db::SqlCondition()}, otros, false);
    anticipos(terid, fecha, r);
    return r;
}

}  // namespace qor
