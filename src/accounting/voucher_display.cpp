#include "accounting/voucher_display.h"

#include "core/print/report_loading.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/data/record_source.h"
#include "platform/db/query.h"
#include "platform/report/report.h"

namespace qor {

void VoucherDisplay::mostrarContabilizacion(const QString& codcomp, const QString& codprefijo, const QString& numero)
{
    TGlobalC& g = GlobalC();
    db::Query q(DatosCAux().IBCBDActual,
                QStringLiteral("SELECT M.MOVID, M.CODCOMP, M.CODPREFIJO, M.NUMERO, M.FECHA, M.OBS, M.TOTDB, P.CODIGO, P.NOMBRE, "
                               "D.OBSTRA, T.NOMBRE NOMTER, T.NITTRI, T.NIT, T.DIRECC1, D.TIPOCD, A.NOMAREAD, "
                               "D.TIPDOCUM TIPODOC, D.NRODOCUM, D.VALORTRA, D.BASERET, D.PORCRET, D.TERID, P.RETTIPO, "
                               "C.NRO CENTRO "
                               "FROM MOVI M JOIN DEMOVI D ON D.MOVID = M.MOVID LEFT JOIN CENTROS C ON C.CENID = D.CENID "
                               "JOIN PLANCUENTAS P ON P.PUCID = D.PUCID JOIN TERCEROS T ON T.TERID = D.TERID "
                               "JOIN AREAD A ON A.AREADID = M.AREADID "
                               "WHERE M.CODCOMP = :CODCOMP AND M.CODPREFIJO = :CODPREFIJO AND M.NUMERO = :NUMERO "
                               "AND M.SUCID = :SUCID ORDER BY P.CODIGO"));
    q.bind(QStringLiteral("CODCOMP"), codcomp.trimmed())
        .bind(QStringLiteral("CODPREFIJO"), codprefijo.trimmed())
        .bind(QStringLiteral("NUMERO"), numero.trimmed())
        .bind(QStringLiteral("SUCID"), g.gsucursal)
        .open();
    const bool fechaHora = SettingsStore::LeeVar(QStringLiteral("GFECHOR")) != QLatin1String("N");
    g.gfechor = fechaHora;

    data::QueryRecordSource filas(q);
    report::Report rep;
    rep.setDataset(QStringLiteral("Data"), &filas);
    rep.setValueCallback([&g, fechaHora](const QString& nombre) -> std::optional<db::Value> {
        if (nombre == QLatin1String("vimpfechor")) return db::Value(fechaHora);
        return ReportLoading::frReport1GetValue(nombre);
    });
    // the print date and hour show only when asked
    rep.setBeforePrint([fechaHora](report::PrintEvent& e) {
        if (e.name == QLatin1String("FechaHora")) e.setVisible(fechaHora);
    });
    ReportLoading::previsualizarReporte(QStringLiteral("RepF_CompCon.fr3"), rep);
}

}  // namespace qor
