#include "app/menu/menu_listings.h"

#include <QDate>

#include "app/alerts/startup_alerts.h"
#include "core/lib/lib.h"
#include "core/print/report_loading.h"
#include "core/services/settings_store.h"
#include "core/services/warnings_file.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/data/record_source.h"
#include "platform/db/query.h"
#include "platform/report/report.h"
#include "platform/ui/dialog_service.h"

namespace qor::menu {

namespace {

// Loads the layout (missing: the warning with a closing blank and a silent abort), binds
// the rows and shows the preview.
void preview(db::Query& q, const QString& layout, const QString& dataset, const QString& title,
             const report::ValueCallback& callback = {})
{
    data::QueryRecordSource rows(q);
    report::Report rep;
    rep.setDataset(dataset, &rows);
    rep.setTitle(title);
    rep.setCopies(1);
    // the company's name, NIT and branch in every header, whatever the listing adds
    rep.setValueCallback([callback](const QString& name) -> std::optional<db::Value> {
        if (callback)
            if (std::optional<db::Value> v = callback(name)) return v;
        if (name == QLatin1String("vnomemp") || name == QLatin1String("vnitemp") || name == QLatin1String("vsucursal"))
            return ReportLoading::frReport1GetValue(name);
        return std::nullopt;
    });
    ReportLoading::previsualizarReporte(layout, rep, QStringLiteral(" "));
}

}  // namespace

void Bancos2Click()
{
    db::Query q(DatosCAux().IBCBDActual,
                QStringLiteral("SELECT b.codigo,b.nombre,b.nroctabco,p.codigo codcta FROM Banco b "
                               "LEFT JOIN plancuentas p ON b.pucid = p.pucid ORDER BY b.codigo"));
    q.open();
    preview(q, QStringLiteral("RepCar_Bancos.frf"), QStringLiteral("frDBDataSet1"), QStringLiteral("Listado de Bancos"));
}

void Conceptos2Click()
{
    db::Query q(DatosCAux().IBCBDActual,
                QStringLiteral(" SELECT c.codigo,c.descrip,c.tipoie,p.codigo cuenta  FROM concepto c,plancuentas p  "
                               "WHERE p.pucid = c.ctaval ORDER BY descrip "));
    q.open();
    preview(q, QStringLiteral("RepCar_Conceptos.frf"), QStringLiteral("frDBDataSet1"), QStringLiteral("Listado de Conceptos"));
}

void mniDocumentosVencidos1Click()
{
    db::Query q(DatosCAux().IBCBDActual,
                QStringLiteral(" SELECT T.NIT,D.CODCOMP||D.CODPREFIJO||D.NUMERO NUMERO,T.NOMBRE, D.NETO, D.FECHA, D.FECVENCE, "
                               "SUM(DD.SALVAL) SALDO  FROM DOCUMENTO D, DEDOCUM DD, TERCEROS T  "
                               "WHERE D.DOCUID=DD.DOCUID AND D.TERID=T.TERID  AND D.FECASENT IS NOT NULL AND D.DOCUID<>1 "
                               "AND D.TIPOIE='I'  AND DD.SALVAL > 0 AND D.FECVENCE < :HOY "
                               "GROUP BY T.NIT,T.NOMBRE, D.NETO, D.FECHA, D.FECVENCE, NUMERO "));
    q.bind(QStringLiteral("HOY"), QDate::currentDate()).open();
    preview(q, QStringLiteral("RepCar_CarPendDetIni.fr3"), QStringLiteral("Repini"),
            QStringLiteral("Cartera Pendiente - RepCar_CarPendDetIni.fr3 "));
}

void CuentasPorPagar1Click()
{
    if (SettingsStore::LeeVar(QStringLiteral("GMOSCUENTAPAGAR")) != QLatin1String("S")) {
        ui::dialogs().warning(
            QStringLiteral("Debe Activar el Chk Mostrar Cuentas por Pagar en Generales de Tesoreria y Parametrizar los dias !!!"));
        return;
    }
    const int dias = SettingsStore::LeeVar(QStringLiteral("GDIASPAGAR")).trimmed().toInt();  // 0 when not a number
    AlertasInicio::RepResCXP(dias, true, QDate::currentDate());
}

QStringList lineasValidarNits()
{
    db::Query q(DatosCAux().IBCBDActual,
                QStringLiteral(
                    " SELECT * FROM terceros WHERE iif(substring(nittri from char_length(nittri) for 1)='_',1,"
                    "iif(NITTRI  SIMILAR TO '[ACDFGHIJKPRTZ][0123456789]8',1,0))=1 OR iif(NITTRI  like '%.%' OR NITTRI like "
                    "'%@%',1,iif(NITTRI  SIMILAR TO '[ACDFGHIJKPRTZ][0123456789]1',1,0))=1 OR (IIF(substring(nittri from "
                    "char_length(nittri) for 1) SIMILAR TO '[ACDFGHIJKPRTZ]',1,iif(NITTRI  SIMILAR TO "
                    "'[ACDFGHIJKPRTZ][0123456789]8',1,0))=1  AND NITTRI <> 'ANULA' )"));
    q.setParamCheck(false);
    QStringList lines{QStringLiteral("  Los siguientes Números de Identificación presentan inconsistencias:"), QString()};
    for (q.open(); !q.eof(); q.next())
        lines << TLib::Padr(q.field(QStringLiteral("NITTRI")).asString(), QLatin1Char(' '), 20) + q.field(QStringLiteral("NOMBRE")).asString();
    return lines;
}

void ValidarNits1Click()
{
    const QStringList lineas = lineasValidarNits();
    TGlobalC& g = GlobalC();
    g.gerror = false;
    if (!WarningsFile::CrearErroresLog()) return;
    for (int i = 0; i < lineas.size(); ++i) {
        if (i < 2) g.gFlogAdvertencias.writeLine(lineas.at(i));
        else
            WarningsFile::EscribirAdvertencia(lineas.at(i));
    }
    WarningsFile::CerrarErroresLog(QStringLiteral("Se Produjeron Advertencias al Validar los Nits."));
    if (!g.gerror) ui::dialogs().information(QStringLiteral("Proceso Finalizado"));
}

}  // namespace qor::menu
