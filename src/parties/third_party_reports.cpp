#include "parties/third_party_reports.h"

#include <QScopeGuard>

#include "core/lib/lib.h"
#include "core/print/report_loading.h"
#include "core/services/permissions.h"
#include "core/services/record_writer.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "parties/api/third_party_movement_reports.h"
#include "platform/data/dataset.h"
#include "platform/data/record_source.h"
#include "platform/db/query.h"
#include "platform/report/report.h"
#include "platform/ui/dialog_service.h"
#include "receivables/api/global_car.h"

namespace qor {

namespace {

QString nombreTercero(const QString& nit)
{
    return RecordWriter::Lockup(nit, QStringLiteral("TERCEROS"), QStringLiteral("NIT"), QStringLiteral("NOMBRE"))
        .trimmed();
}

int teridDe(const QString& nit)
{
    return RecordWriter::Lockup(nit, QStringLiteral("TERCEROS"), QStringLiteral("NIT"), QStringLiteral("TERID"))
        .trimmed()
        .toInt();
}

// The value of a field of the current row of a dataset; NULL when it has no such field.
db::Value campo(const data::RecordSource* ds, const char* nombre)
{
    if (!ds || ds->eof()) return {};
    const int i = ds->fieldIndex(QString::fromLatin1(nombre));
    return i < 0 ? db::Value() : ds->value(i);
}

bool vacio(const data::RecordSource* ds)
{
    return !ds || ds->recordCount() == 0;
}

// A value negated unless its type of income or expense is the one given.
double conSigno(const data::RecordSource* ds, const char* valor, const char* tipo, const char* conserva)
{
    const double v = campo(ds, valor).asFloat();
    return campo(ds, tipo).asString().trimmed() == QLatin1String(conserva) ? v : -v;
}

double totalAbono(const data::RecordSource* pagos, const char* conserva)
{
    const double interes = campo(pagos, "INTERES").asFloat();
    return conSigno(pagos, "VALOR", "TIPOIE", conserva) + (interes < 0 ? 0 : interes);
}

QString sinSaltos(QString texto)
{
    return texto.remove(QChar(13)).remove(QChar(10));
}

QPair<QString, QString> codigoYNombre(const QString& tabla, const QString& llave, const db::Value& id)
{
    if (id.isNull() || id.asString().trimmed().isEmpty()) return {};
    const QString v = id.asString().trimmed();
    return {RecordWriter::Lockup(v, tabla, llave, QStringLiteral("CODIGO")).trimmed(),
            RecordWriter::Lockup(v, tabla, llave, QStringLiteral("NOMBRE")).trimmed()};
}

struct Movimiento {
    QString layout;
    QString titulo;
    QString servicio;  // for the message when it is not installed
    const std::function<MovimientoTercero(const QString&)>& llamar;
    bool conVariables;     // the payable layout asks the screen for its variables
    const char* datasets;  // the report datasets' names, 1 to 5 appended
};

void informeMovimiento(const QString& nit, const ThirdPartyReports::Pantalla& pantalla, const Movimiento& mov)
{
    if (!mov.llamar) {
        ui::dialogs().information(QStringLiteral("El informe ") + mov.servicio +
                                  QStringLiteral(" no está disponible en esta versión"));
        return;
    }
    const QString nombre = nombreTercero(nit);
    const int terid = teridDe(nit);
    MovimientoTercero m = mov.llamar(nit);
    bool oculta = false;
    // the service's datasets are unlinked and the screen comes back whatever happens below
    const auto alFinal = qScopeGuard([&] {
        if (m.desvincular) m.desvincular();
        if (oculta && pantalla.mostrar) pantalla.mostrar();
    });
    // a missing layout stops the report before the screen steps aside
    ReportLoading::BuscarReporte(mov.layout, QStringLiteral(" "));
    report::Report rep;
    if (pantalla.ocultar) pantalla.ocultar();
    oculta = true;
    data::RecordSource* const fuentes[] = {m.documentos, m.pagos, m.terceros, m.anticipos, m.otrosConceptos};
    for (int i = 0; i < 5; ++i)
        if (fuentes[i]) rep.setDataset(QString::fromLatin1(mov.datasets) + QString::number(i + 1), fuentes[i]);
    if (vacio(m.terceros)) {
        ui::dialogs().warning(!nombre.isEmpty() ? QStringLiteral("Cliente ") + nombre +
                                                      QStringLiteral(" No Tiene Movimiento a la Fecha")
                                                : QStringLiteral("Ningún Cliente Tiene Movimiento a la Fecha"));
        return;
    }
    rep.setTitle(mov.titulo);
    rep.setCopies(1);
    if (mov.conVariables) {
        rep.setValueCallback([&](const QString& variable) {
            return ThirdPartyReports::variableMovProveedor(variable, m, terid, nit, nombre);
        });
    } else {
        rep.setValueCallback(&ReportLoading::frReport1GetValue);
    }
    ReportLoading::previsualizarReporte(mov.layout, rep, QStringLiteral(" "));
}

}  // namespace

bool ThirdPartyReports::informesPermitidos()
{
    if (Permissions::Permiso(QStringLiteral("XH2"), false) && !GlobalC().gadmin) {
        ui::dialogs().warning(QStringLiteral("Este Usuario No tiene Permiso para ver Informes del Tercero"));
        return false;
    }
    return true;
}

void ThirdPartyReports::BtnRepMov(const QString& nit, const Pantalla& pantalla)
{
    informeMovimiento(
        nit, pantalla,
        {QStringLiteral("RepCar_MovCli.fr3"), QStringLiteral(" Movimiento del Cliente  RepCar_MovCli.fr3"),
         QStringLiteral("Movimiento del Cliente"), serviciosMovimiento().movimientoCliente, false, "MovCli"});
}

void ThirdPartyReports::BtnRepMovPro(const QString& nit, const Pantalla& pantalla)
{
    informeMovimiento(
        nit, pantalla,
        {QStringLiteral("RepT_MovPro.frf"), QStringLiteral("Movimiento del Proveedor"),
         QStringLiteral("Movimiento del Proveedor"), serviciosMovimiento().movimientoProveedor, true, "frDBDataSet"});
}

double ThirdPartyReports::saldoInicial(int terid)
{
    const TGlobalC& g = GlobalC();
    db::Query q(DatosCAux().IBCBDActual,
                QStringLiteral("SELECT SUM(CASE WHEN c.TIPOIE = 'E' THEN -dd.VALOR ELSE dd.VALOR END) "
                               "FROM DOCUMENTO d JOIN DEDOCUM dd ON dd.DOCUID = d.DOCUID "
                               "JOIN CONCEPTO c ON c.CONCID = dd.CONCID WHERE d.TERID = :TERID "
                               "AND d.FECASENT IS NOT NULL AND d.DOCUID <> 1 AND d.SUCID = :SUCID "
                               "AND d.FECHA < :DESDE"));
    q.bind(QStringLiteral("TERID"), terid)
        .bind(QStringLiteral("SUCID"), g.gsucursal)
        .bind(QStringLiteral("DESDE"), QDate(g.ganofis.toInt(), 1, 1))
        .open();
    return q.eof() ? 0 : q.field(0).asFloat();
}

std::optional<db::Value> ThirdPartyReports::variableMovProveedor(const QString& n, const MovimientoTercero& m,
                                                                 int terid, const QString& nit,
                                                                 const QString& nomTercero)
{
    const TGlobalC& g = GlobalC();
    using Respuesta = std::function<db::Value()>;
    const std::pair<const char*, Respuesta> tabla[] = {
        {"valor", [&] { return db::Value(conSigno(m.otrosConceptos, "ABONO", "TIPOIE", "I")); }},
        {"vimprimir", [&] { return db::Value(vacio(m.pagos) && vacio(m.anticipos) ? 1 : 0); }},
        {"vimprimir1", [&] { return db::Value(vacio(m.anticipos) ? 1 : 0); }},
        {"vimp1", [&] { return db::Value(vacio(m.anticipos) ? 1 : 0); }},
        {"vtotalabono", [&] { return db::Value(totalAbono(m.pagos, "I")); }},
        {"vrango", [] { return db::Value(TLib::FechaLetras(QDate::currentDate())); }},
        {"vdocneto", [&] { return campo(m.documentos, "NETO"); }},
        {"vdocvalor", [&] { return campo(m.documentos, "VALOR"); }},
        {"vanticip", [&] { return campo(m.anticipos, "ABONO"); }},
        {"vmoneda", [] { return db::Value(QString()); }},
        {"vtotalabono2", [&] { return db::Value(totalAbono(m.pagos, "E")); }},
        {"valor2", [&] { return db::Value(conSigno(m.otrosConceptos, "ABONO", "TIPOIE", "E")); }},
        {"vagrupar", [] { return db::Value(0); }},
        {"vagrupar2", [] { return db::Value(0); }},
        {"vcodzona", [&] { return db::Value(codigoYNombre("ZONAS", "ZONAID", campo(m.terceros, "ZONA1")).first); }},
        {"vnomzona", [&] { return db::Value(codigoYNombre("ZONAS", "ZONAID", campo(m.terceros, "ZONA1")).second); }},
        {"vcodclasi",
         [&] { return db::Value(codigoYNombre("CLASIFICA", "CLASIFICAID", campo(m.terceros, "CLASIFICAID")).first); }},
        {"vnomclasi",
         [&] { return db::Value(codigoYNombre("CLASIFICA", "CLASIFICAID", campo(m.terceros, "CLASIFICAID")).second); }},
        {"vveranticipo", [] { return db::Value(true); }},
        {"vdespachara", [] { return db::Value(QStringLiteral("Todos")); }},
        {"clasdoc", [] { return db::Value(GlobalCar().gClasDoc); }},
        {"usuario", [&] { return db::Value(g.gnomusuario); }},
        {"vnombre", [&] { return db::Value(nomTercero); }},
        {"vnitcli", [&] { return db::Value(nit); }},
        {"vfecini", [&] { return db::Value(QStringLiteral("01/01/") + g.ganofis); }},
        {"vfecfin", [&] { return db::Value(QStringLiteral("31/12/") + g.ganofis); }},
        {"vsaldoini", [&] { return db::Value(saldoInicial(terid)); }},
        {"vobservcar",
         [&] {
             return db::Value(
                 sinSaltos(RecordWriter::Lockup(campo(m.terceros, "TERID").asString(), QStringLiteral("TERCEROSSELF"),
                                                QStringLiteral("TERID"), QStringLiteral("OBSERVCAR"))));
         }},
        {"vobserv",
         [&] {
             return db::Value(
                 sinSaltos(RecordWriter::Lockup(campo(m.terceros, "TERID").asString(), QStringLiteral("TERCEROS"),
                                                QStringLiteral("TERID"), QStringLiteral("OBSERV"))));
         }},
    };
    for (const auto& [clave, respuesta] : tabla)
        if (n == QLatin1String(clave)) return respuesta();
    // the company, its tax id and the branch, as every report of the system answers them
    if (n == QLatin1String("vnomemp") || n == QLatin1String("vnitemp") || n == QLatin1String("vsucursal"))
        return ReportLoading::frReport1GetValue(n);
    return std::nullopt;
}

void ThirdPartyReports::BtnPrint1(const QString& nit)
{
    const TGlobalC& g = GlobalC();
    data::QueryDataset q(DatosCAux().IBCBDActual,
                         QStringLiteral("SELECT K.CODCOMP, K.CODPREFIJO, K.NUMERO, K.FECHA, K.CLIENTE, M.CODIGO, "
                                        "M.DESCRIP, M.UNIDAD, DK.CANLISTA, DK.PRECIOBASE * DK.CANLISTA AS PRECIOBASE, "
                                        "DK.PRECIOIVA * DK.CANLISTA AS PRECIOIVA, DK.DESCUENTO, DK.PARCVTA "
                                        "FROM KARDEX K JOIN DEKARDEX DK ON DK.KARDEXID = K.KARDEXID "
                                        "JOIN MATERIAL M ON M.MATID = DK.MATID "
                                        "WHERE K.CLIENTE = :TERID AND K.FECASENTAD IS NOT NULL "
                                        "AND K.FECANULADO IS NULL AND K.CODCOMP IN ('FV', 'DV') "
                                        "AND K.FECHA >= :DESDE AND K.FECHA < :HASTA ORDER BY K.FECHA DESC"),
                         QStringLiteral("QInforme"));
    const int ano = g.ganofis.toInt();
    q.bind(QStringLiteral("TERID"), teridDe(nit))
        .bind(QStringLiteral("DESDE"), QDate(ano, 1, 1))
        .bind(QStringLiteral("HASTA"), QDate(ano + 1, 1, 1));
    q.open();
    report::Report rep;
    rep.setDataset(QStringLiteral("VenCli"), &q);
    rep.setTitle(QStringLiteral("Venta Detalla de Articulos - Terceros. RepF_VenDetArtDirecta.fr3"));
    rep.setValueCallback(&ReportLoading::frReport1GetValue);
    ReportLoading::previsualizarReporte(QStringLiteral("RepF_VenDetArtDirecta.fr3"), rep, QStringLiteral(" "));
}

}  // namespace qor
