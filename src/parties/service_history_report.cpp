#include "parties/service_history_report.h"

#include "core/print/report_loading.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/data/dataset.h"
#include "platform/report/report.h"

namespace qor {

namespace {

// A document's number as printed: code, prefix and number.
QString numero(const char* alias)
{
    const QString a = QString::fromLatin1(alias);
    return QStringLiteral("TRIM(%1.CODCOMP) || TRIM(COALESCE(%1.CODPREFIJO, '')) || TRIM(COALESCE(%1.NUMERO, ''))").arg(a);
}

QString consulta(int i)
{
    switch (i) {
    case 0:
        return QStringLiteral(
            "SELECT T.NIT, T.NOMBRE, T.DIRECC1, C.NOMBRE AS CLASIFICACION, Z.NOMBRE AS NOM_ZONA, Z2.NOMBRE AS ZONA2, "
            "T.TELEF1, CASE WHEN T.SN_ACUEDUCTO = 'S' THEN 'X' ELSE '' END AS ACUEDUCTO, "
            "CASE WHEN T.SN_ALCANTARILLADO = 'S' THEN 'X' ELSE '' END AS ALCANTARILLADO, "
            "CASE WHEN T.SN_ASEO = 'S' THEN 'X' ELSE '' END AS ASEO, "
            "CASE WHEN T.HOGARICBF IN ('1', 'S') THEN 'X' ELSE '' END AS ICBF, "
            "CASE T.UBICACION WHEN '1' THEN 'Rural' WHEN '2' THEN 'Urbano' ELSE '' END AS UBICACION, "
            "T.ZONA, T.SECTOR, T.MANZANA, T.PREDIO, T.MEJORA FROM TERCEROS T "
            "JOIN CLASIFICA C ON C.CLASIFICAID = T.CLASIFICAID JOIN ZONAS Z ON Z.ZONAID = T.ZONA1 "
            "LEFT JOIN ZONAS Z2 ON Z2.ZONAID = T.ZONA2 WHERE T.TERID = :TERID");
    case 1:
        return QStringLiteral(
            "SELECT H.HISTOSUSPID, H.FECHA, CASE H.ESTADOSUSP WHEN 'R' THEN 'Reinstalado' WHEN 'S' THEN 'Suspendido' "
            "ELSE '' END AS TIPO, M.DESCRIPCION AS MOTIVO FROM HISTOSUSP H "
            "LEFT JOIN MOTIVODEV M ON M.MOTIVODEVID = H.MOTIVODEVID WHERE H.TERID = :TERID "
            "ORDER BY H.FECHA, H.HISTOSUSPID");
    case 2:
        return QStringLiteral(
            "SELECT H.HISTOMEDIDORID, H.FECHA, H.MEDIDOR AS NUMERO, H.MARCA, H.DIAMETRO, M.DESCRIPCION AS MOTIVO "
            "FROM HISTOMEDIDOR H LEFT JOIN MOTIVODEV M ON M.MOTIVODEVID = H.MOTIVODEVID WHERE H.TERID = :TERID "
            "ORDER BY H.FECHA, H.HISTOMEDIDORID");
    case 3:
        return QStringLiteral(
            "SELECT DESVIACIONID, FECHA, PERIODO, CANT AS CONSUMO, PROMED_ACT, TIPO, VARIACION FROM DESVIACION "
            "WHERE TERID = :TERID ORDER BY FECHA, DESVIACIONID");
    case 4:
        return QStringLiteral("SELECT DISTINCT K.FECHA, ") + numero("K") +
               QStringLiteral(
                   " AS NUMERO, K.NETO AS VALOR FROM KARDEX K WHERE K.CODCOMP = 'FV' AND K.FECASENTAD IS NOT NULL "
                   "AND K.FECANULADO IS NULL AND K.SUCID = :SUCID AND K.CLIENTE = :TERID "
                   "AND EXISTS (SELECT 1 FROM DEKARDEX D WHERE D.KARDEXID = K.KARDEXID) ORDER BY 1, 2");
    case 5:
        return QStringLiteral("SELECT R.FECHA, ") + numero("R") +
               QStringLiteral(
                   " AS NUMERO, SUM(CASE WHEN C.TIPOIE = 'E' THEN -D.VALOR ELSE D.VALOR END) AS VALOR FROM RECIBO R "
                   "JOIN DERECIBO D ON D.RECIBOID = R.RECIBOID LEFT JOIN CONCEPTO C ON C.CONCID = D.CONCID "
                   "WHERE R.CODCOMP = 'RC' AND R.TIPOIE = 'I' AND R.FECASENT IS NOT NULL AND R.SUCID = :SUCID "
                   "AND R.TERID = :TERID GROUP BY 1, 2 ORDER BY 1, 2");
    case 6:
        return QStringLiteral("SELECT K.FECHA, ") + numero("K") +
               QStringLiteral(" AS NUMERO, SUM(D.PRECIOVTA * D.CANLISTA + COALESCE(D.DVRINC, 0)) AS VALOR, ") +
               numero("F") +
               QStringLiteral(
                   " AS NROFACTDEV FROM KARDEX K JOIN KARDEXSELF S ON S.KARDEXID = K.KARDEXID "
                   "JOIN KARDEX F ON F.KARDEXID = S.FACTID JOIN DEKARDEX D ON D.KARDEXID = K.KARDEXID "
                   "WHERE K.CODCOMP = 'DV' AND K.FECASENTAD IS NOT NULL AND K.FECANULADO IS NULL "
                   "AND K.SUCID = :SUCID AND K.CLIENTE = :TERID GROUP BY 1, 2, 4 ORDER BY 1, 2");
    case 7:
        return QStringLiteral("SELECT DISTINCT K.FECHA, ") + numero("K") +
               QStringLiteral(
                   " AS NUMERO, K.FECANULADO FROM KARDEX K WHERE K.CODCOMP = 'FV' AND K.FECASENTAD IS NOT NULL "
                   "AND K.FECANULADO IS NOT NULL AND K.SUCID = :SUCID AND K.DESPACHAR_A = :TERID ORDER BY 1, 2");
    default:
        return QStringLiteral("SELECT R.FECHA, ") + numero("R") +
               QStringLiteral(
                   " AS NUMERO, SUM(D.VALOR) AS VALOR FROM RECIBO R JOIN DERECIBO D ON D.RECIBOID = R.RECIBOID "
                   "JOIN DEDOCUM DD ON DD.DEDOCUMID = D.DEDOCUMID WHERE R.CODCOMP = 'CA' AND R.TIPOIE = 'I' "
                   "AND R.FECASENT IS NOT NULL AND R.SUCID = :SUCID AND R.TERID = :TERID AND DD.DOCUID = 1 "
                   "GROUP BY 1, 2 ORDER BY 1, 2");
    }
}

}  // namespace

ServiceHistoryReport::Consultas::Consultas() = default;
ServiceHistoryReport::Consultas::~Consultas() = default;

const std::array<const char*, ServiceHistoryReport::kConsultas>& ServiceHistoryReport::nombres()
{
    static const std::array<const char*, kConsultas> n{"MovCli1", "MovCli2", "MovCli3", "MovCli4", "MovCli5",
                                                       "Datos7",  "Datos8",  "VenCli",  "Data1"};
    return n;
}

void ServiceHistoryReport::abrir(Consultas& c, int terid)
{
    for (int i = 0; i < kConsultas; ++i) {
        const QString sql = consulta(i);
        auto ds = std::make_unique<data::QueryDataset>(DatosCAux().IBCBDActual, sql,
                                                       QString::fromLatin1(nombres()[std::size_t(i)]));
        ds->bind(QStringLiteral("TERID"), terid);
        if (sql.contains(QLatin1String(":SUCID"))) ds->bind(QStringLiteral("SUCID"), GlobalC().gsucursal);
        ds->open();
        c.ds[std::size_t(i)] = std::move(ds);
    }
}

void ServiceHistoryReport::enlazar(report::Report& rep, Consultas& c)
{
    for (int i = 0; i < kConsultas; ++i)
        rep.setDataset(QString::fromLatin1(nombres()[std::size_t(i)]), c.ds[std::size_t(i)].get());
}

void ServiceHistoryReport::HistoricoServiciosPublicos(int terid)
{
    Consultas c;
    abrir(c, terid);
    report::Report rep;
    enlazar(rep, c);
    rep.setTitle(QStringLiteral("Historico de Servicios Publicos - ") + kLayout);
    rep.setValueCallback(&ReportLoading::frReport1GetValue);
    ReportLoading::previsualizarReporte(kLayout, rep, QStringLiteral(" "));
}

}  // namespace qor
