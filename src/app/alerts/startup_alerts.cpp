#include "app/alerts/startup_alerts.h"

#include "core/lib/conversion_error.h"
#include "core/lib/lib.h"
#include "core/print/report_loading.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/data/record_source.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/report/report.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/silent_abort.h"

namespace qor {

namespace {

const QString kInventario = QStringLiteral("INVENTARIO");

struct Alerta {
    QString layout;
    QString dataset;
    QString title;
    QString fin = QStringLiteral(" ");  // the end of the missing-layout message
};

// The regional short date of the once-a-day markers.
QString shortDate(const QDate& d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

// The once-a-day rule: true when the marker is empty, unreadable or at least a day old;
// today is then written into it, before the query runs.
bool dueToday(const QString& marker)
{
    const QString stored = SettingsStore::LeeVar(marker).trimmed();
    const QDate today = QDate::currentDate();
    QDate last = QDate::fromString(stored, QStringLiteral("dd/MM/yyyy"));
    if (!last.isValid()) last = QDate::fromString(stored, QStringLiteral("d/M/yyyy"));
    if (!stored.isEmpty() && last.isValid() && last.daysTo(today) < 1) return false;
    SettingsStore::GrabaVar(marker, shortDate(today));
    return true;
}

// A whole number from a setting; a text that is not one is reported and gives nullopt.
std::optional<int> wholeNumber(const QString& key)
{
    const QString text = SettingsStore::LeeVar(key).trimmed();
    try {
        return strToInt(text);
    } catch (const ConversionError&) {
        ui::dialogs().error(QStringLiteral("La variable %1 debe tener un número entero y tiene '%2'").arg(key, text));
        return std::nullopt;
    }
}

bool isOn(const QString& key)
{
    return SettingsStore::LeeVar(key) == QLatin1String("S");
}

// Binds the rows to the alert's dataset, loads its layout and shows the preview. With
// asInforme the rows are also the report query TGlobalC's variables read.
void show(db::Query& q, const Alerta& a, bool asInforme = false)
{
    TGlobalC& g = GlobalC();
    data::QueryRecordSource rows(q);
    report::Report rep;
    rep.setDataset(a.dataset, &rows);
    rep.setValueCallback([&g](const QString& name) { return ReportLoading::frReport1GetValue(name); });
    rep.setTitle(a.title);
    data::RecordSource* previous = g.QInforme;
    if (asInforme) g.QInforme = &rows;
    struct Restore {
        TGlobalC& g;
        data::RecordSource* previous;
        ~Restore() { g.QInforme = previous; }
    } restore{g, previous};
    ReportLoading::previsualizarReporte(a.layout, rep, a.fin);
}

db::Connection& empresa()
{
    return DatosCAux().IBCBDActual;
}

}  // namespace

void AlertasInicio::RepCarPendiente(const QDate&)
{
    if (!isOn(QStringLiteral("GREPINICIOMODULO"))) return;
    if (!dueToday(QStringLiteral("GREPCARPENDIENTE"))) return;
    db::Query q(empresa(),
                QStringLiteral("SELECT T.NIT, D.CODCOMP || D.CODPREFIJO || D.NUMERO AS NUMERO, T.NOMBRE, D.NETO, D.FECHA, "
                               "D.FECVENCE, SUM(DD.SALVAL) AS SALDO "
                               "FROM DOCUMENTO D JOIN DEDOCUM DD ON DD.DOCUID = D.DOCUID JOIN TERCEROS T ON T.TERID = D.TERID "
                               "WHERE D.TIPOIE = 'I' AND D.FECASENT IS NOT NULL AND D.DOCUID <> 1 "
                               "AND CAST(D.FECVENCE AS DATE) <= :HOY AND DD.SALVAL > 0 "
                               "GROUP BY T.NIT, D.CODCOMP, D.CODPREFIJO, D.NUMERO, T.NOMBRE, D.NETO, D.FECHA, D.FECVENCE"));
    q.bind(QStringLiteral("HOY"), QDate::currentDate()).open();
    show(q, {QStringLiteral("RepCar_CarPendDetIni.fr3"), QStringLiteral("Repini"),
             QStringLiteral("Cartera Pendiente - RepCar_CarPendDetIni.fr3 ")});
}

void AlertasInicio::RepResCXC(int dias, const QDate&)
{
    if (!isOn(QStringLiteral("GMOSCUENTACOB"))) return;
    if (!dueToday(QStringLiteral("GREPRESCXC"))) return;
    const QDate today = QDate::currentDate();
    db::Query q(empresa(),
                QStringLiteral("SELECT T.NIT, C.NOMBRE AS CIUDAD, D.DOCUID, T.NOMBRE, T.DIRECC1, T.TELEF1, D.CODCOMP, "
                               "D.CODPREFIJO, D.NUMERO, D.DETALLE, D.FECHA, D.FECVENCE, D.SALDO, D.NETO, D.VRBASE, D.FECINI, "
                               "T.NITTRI, T.REPLEG, D.VRINICIAL, D.SOAT, D.FECSERV, D.FACTORCONV, D.VRBASE, D.CLASDOC "
                               "FROM DOCUMENTO D JOIN TERCEROS T ON T.TERID = D.TERID "
                               "LEFT JOIN CIUDANE C ON C.CIUDANEID = T.CIUDANEID "
                               "WHERE D.TIPOIE = 'I' AND D.FECASENT IS NOT NULL AND D.DOCUID <> 1 AND D.SALDO <> 0 "
                               "AND CAST(D.FECVENCE AS DATE) BETWEEN :DESDE AND :HASTA "
                               "AND EXISTS (SELECT 1 FROM PREFIJO P WHERE P.CODPREFIJO = D.CODPREFIJO) "
                               "ORDER BY T.NOMBRE, T.NIT, D.FECHA, D.CODCOMP, D.CODPREFIJO, D.NUMERO"));
    q.bind(QStringLiteral("DESDE"), today).bind(QStringLiteral("HASTA"), today.addDays(dias)).open();
    show(q, {QStringLiteral("RepCar_Resumencxcini.fr3"), QStringLiteral("Repini"),
             QStringLiteral("Cuentas Por Cobrar - RepCar_Resumencxcini.fr3 ")});
}

void AlertasInicio::RepResCXP(int dias, bool menu, const QDate&)
{
    if (!isOn(QStringLiteral("GMOSCUENTAPAGAR"))) return;
    if (!dueToday(QStringLiteral("GREPRESCXP")) && !menu) return;
    const QDate today = QDate::currentDate();
    db::Query q(empresa(),
                QStringLiteral("SELECT T.NIT, D.DOCUID, T.NOMBRE, D.CODCOMP, D.CODPREFIJO, D.NUMERO, D.DETALLE, D.FECHA, "
                               "D.FECVENCE, D.NETO, D.SALDO, D.FACTORCONV, D.VRBASE, D.NROFACPROV "
                               "FROM DOCUMENTO D JOIN TERCEROS T ON T.TERID = D.TERID "
                               "WHERE D.TIPOIE = 'E' AND D.SUCID = 1 AND D.FECASENT IS NOT NULL AND D.SALDO <> 0 "
                               "AND CAST(D.FECVENCE AS DATE) BETWEEN :DESDE AND :HASTA "
                               "ORDER BY T.NOMBRE, D.FECVENCE, D.CODCOMP, D.CODPREFIJO, D.NUMERO"));
    q.bind(QStringLiteral("DESDE"), today).bind(QStringLiteral("HASTA"), today.addDays(dias)).open();
    show(q, {QStringLiteral("RepT_ResumencxpIni.fr3"), QStringLiteral("Repini"),
             QStringLiteral("Cuentas Por Pagar - RepT_ResumencxpIni.fr3 ")});
}

void AlertasInicio::RepExportacionCP()
{
    if (!isOn(QStringLiteral("GEMPRESA_CI")) || GlobalC().vimpcp) return;
    // days to the deadline, by the server's date
    static const QString diasven = QStringLiteral(
        "CAST(TRUNC(CAST(CP.FACEXPOR AS TIMESTAMP) - CAST(CURRENT_DATE AS TIMESTAMP)) AS INTEGER) AS DIASVEN");
    QString sql;
    if (isOn(QStringLiteral("GASOCVENTAS"))) {
        // quantity certified: the lines of the posted, not voided purchase, less the lines of
        // the same item in the posted, not voided documents that point back to it; quantity
        // exported: the certificate's sales lines, in retail units
        sql = QStringLiteral(
                  "SELECT DISTINCT CP.CODIGO, CP.FACEXPOR, %1 FROM CP "
                  "WHERE CAST(CP.FACEXPOR AS DATE) <= CURRENT_DATE + 90 AND "
                  "COALESCE((SELECT SUM(L.CANLISTA - COALESCE((SELECT SUM(LD.CANLISTA) FROM KARDEXSELF KS "
                  "  JOIN KARDEX KD ON KD.KARDEXID = KS.KARDEXID JOIN DEKARDEX LD ON LD.KARDEXID = KD.KARDEXID "
                  "  JOIN MATERIAL MD ON MD.MATID = LD.MATID "
                  "  WHERE KS.FACTID = K.KARDEXID AND KD.FECASENTAD IS NOT NULL AND KD.FECANULADO IS NULL "
                  "  AND MD.CODIGO = ML.CODIGO), 0)) "
                  " FROM KARDEX K JOIN DEKARDEX L ON L.KARDEXID = K.KARDEXID JOIN MATERIAL ML ON ML.MATID = L.MATID "
                  " WHERE K.KARDEXID = CP.KARDEXID AND K.FECASENTAD IS NOT NULL AND K.FECANULADO IS NULL), 0) - "
                  "COALESCE((SELECT SUM(X.CANTIDADCP * IIF(D.TIPUND LIKE 'M', COALESCE(M.FACTOR, 1), 1)) "
                  " FROM DEKARDEXCP X JOIN DEKARDEX D ON D.DEKARDEXID = X.DEKARDEXID "
                  " JOIN KARDEX K2 ON K2.KARDEXID = D.KARDEXID JOIN MATERIAL M ON M.MATID = D.MATID "
                  " WHERE X.CPID = CP.CPID AND K2.FECASENTAD IS NOT NULL AND K2.FECANULADO IS NULL), 0) > 0 "
                  "ORDER BY CP.FACEXPOR")
                  .arg(diasven);
    } else {
        sql = QStringLiteral("SELECT CP.*, %1 FROM CP WHERE CAST(CP.FACEXPOR AS DATE) <= CURRENT_DATE + 90 ORDER BY CP.FACEXPOR")
                  .arg(diasven);
    }
    // this alert never stops the caller: any failure leaves it unshown
    try {
        db::Query q(empresa(), sql);
        q.open();
        show(q, {QStringLiteral("RepF_ExportacionesCP.fr3"), QStringLiteral("CP"),
                 QStringLiteral("Exportaciones por Vencer - RepF_ExportacionesCP.fr3 ")});
        GlobalC().vimpcp = true;
    } catch (const ui::SilentAbort&) {
    } catch (const db::DbError&) {
    }
}

void AlertasInicio::DiasAlertaDev()
{
    if (!isOn(QStringLiteral("GDIAALERTADEV")) || GlobalC().gmoduloactivo != kInventario) return;
    const QDate today = QDate::currentDate();
    const QString marker = QStringLiteral("GFECHAULTALERTADEV");
    const QString todayText = TLib::Fecha_mda(today);
    if (SettingsStore::LeeVar(marker).trimmed() == todayText) return;
    SettingsStore::GrabaVar(marker, todayText);
    const std::optional<int> dias = wholeNumber(QStringLiteral("GDIASDEALERTADEV"));
    if (!dias) return;
    db::Query q(empresa(),
                QStringLiteral("SELECT T.NIT, T.NOMBRE, K.CODCOMP || K.CODPREFIJO || K.NUMERO AS REM, K.FECHA, M.FACTOR, "
                               "M.DESCRIP, M.CODIGO, D.CANMAT, D.REMTOTFAC, D.PARCOSTO, D.FECMAXDEVRE "
                               "FROM KARDEX K JOIN DEKARDEX D ON D.KARDEXID = K.KARDEXID "
                               "JOIN MATERIAL M ON M.MATID = D.MATID JOIN TERCEROS T ON T.TERID = K.CLIENTE "
                               "WHERE K.CODCOMP = 'RE' AND K.SUCID = 1 AND K.FECASENTAD IS NOT NULL "
                               "AND CAST(D.FECMAXDEVRE AS DATE) BETWEEN :DESDE AND :HASTA "
                               "AND NOT EXISTS (SELECT 1 FROM DEKARDEXSELF S WHERE S.DEKARDEXID = D.DEKARDEXID "
                               "  AND S.REMISIONID IS NOT NULL) "
                               "AND COALESCE(D.CANMAT, 0) <> COALESCE(D.REMTOTFAC, 0) "
                               "ORDER BY 3, K.FECHA"));
    q.bind(QStringLiteral("DESDE"), today).bind(QStringLiteral("HASTA"), today.addDays(*dias)).open();
    if (q.isEmpty()) return;
    show(q,
         {QStringLiteral("RepF_DiasAlertaDev.fr3"), QStringLiteral("Datos"),
          QStringLiteral("Devoluciones pendientes por entregar - RepF_DiasAlertaDev.fr3")},
         true);
}

void AlertasInicio::RepHolgInv()
{
    const QString margin = SettingsStore::LeeVar(QStringLiteral("GHOLGURAINV")).trimmed();
    if (margin.isEmpty()) return;
    if (!dueToday(QStringLiteral("GREPHOLGFEC") + GlobalC().gnomusuario)) return;
    const std::optional<int> holgura = wholeNumber(QStringLiteral("GHOLGURAINV"));
    if (!holgura) return;
    db::Query q(empresa(),
                QStringLiteral("SELECT M.CODIGO, M.DESCRIP, S.EXISTENC, S.EXISTMIN, S.EXISTMAX, "
                               "CASE WHEN S.EXISTENC <= S.EXISTMIN THEN 'R' "
                               "WHEN S.EXISTENC < S.EXISTMIN + :HOLGURA THEN 'N' ELSE 'V' END AS OPCION "
                               "FROM MATERIAL M JOIN MATERIALSUC S ON S.MATID = M.MATID AND S.SUCID = :SUCID "
                               "WHERE M.MATID <> 1 AND S.EXISTMIN > 0 AND S.EXISTENC < S.EXISTMIN + :HOLGURA "
                               "ORDER BY M.CODIGO"));
    q.bind(QStringLiteral("HOLGURA"), *holgura).bind(QStringLiteral("SUCID"), GlobalC().gsucursal).open();
    show(q, {QStringLiteral("RepF_ResumenArtInv.fr3"), QStringLiteral("DatosInv"),
             QStringLiteral("Existencia de Articulos Inventario - RepF_ResumenArtInv.fr3 ")});
}

void AlertasInicio::DiasAlertArt()
{
    if (!isOn(QStringLiteral("GDIAALERTART")) || GlobalC().gmoduloactivo != kInventario) return;
    const std::optional<int> dias = wholeNumber(QStringLiteral("GDIASALERTART"));
    if (!dias) return;
    const QDate today = QDate::currentDate();
    db::Query q(empresa(),
                QStringLiteral("SELECT M.*, S.FECVENCE, S.SALDO, S.NROSERIAL AS NUMERO, MS.COSTO, "
                               "TRIM(CASE WHEN CAST(S.FECVENCE AS DATE) <= :HOY THEN 'Vencido' ELSE 'Por vencer' END) AS ESTADO "
                               "FROM MATERIAL M JOIN SERIAL S ON S.MATID = M.MATID "
                               "JOIN MATERIALSUC MS ON MS.MATID = M.MATID AND MS.SUCID = :SUCID "
                               "WHERE M.TIPSERIAL = 'L' AND S.FECVENCE IS NOT NULL AND CAST(S.FECVENCE AS DATE) <= :HASTA "
                               "ORDER BY M.CODIGO, S.FECVENCE"));
    q.bind(QStringLiteral("HOY"), today)
        .bind(QStringLiteral("HASTA"), today.addDays(*dias))
        .bind(QStringLiteral("SUCID"), GlobalC().gsucursal)
        .open();
    if (q.isEmpty()) return;
    show(q,
         {QStringLiteral("RepI_AlertArticulosVenc.fr3"), QStringLiteral("DataArti"),
          QStringLiteral("Artículos por Vencer - RepI_AlertArticulosVenc.fr3")},
         true);
}

void RepFVContCart()
{
    TGlobalC& g = GlobalC();
    if (!isOn(QStringLiteral("GINFORMEFVCC") + g.gnomusuario)) return;
    if (!dueToday(QStringLiteral("GREPINFORMEFVCC"))) return;
    db::Query q(empresa(),
                QStringLiteral("SELECT DISTINCT K.FECHA, K.CODCOMP || K.CODPREFIJO || K.NUMERO AS NUMERO, K.FORMAPAGO, "
                               "IIF(EXISTS(SELECT 1 FROM MOVI V WHERE V.CODCOMP = K.CODCOMP AND V.CODPREFIJO = K.CODPREFIJO "
                               "  AND V.NUMERO = K.NUMERO), 'SI', 'NO') AS TIENEMOVI, "
                               "IIF(EXISTS(SELECT 1 FROM MOVI V WHERE V.CODCOMP = K.CODCOMP AND V.CODPREFIJO = K.CODPREFIJO "
                               "  AND V.NUMERO = K.NUMERO AND V.FECASENT IS NOT NULL), 'SI', 'NO') AS MOVIASENTADO, "
                               "IIF(EXISTS(SELECT 1 FROM DOCUMENTO D WHERE D.CODCOMP = K.CODCOMP AND D.CODPREFIJO = K.CODPREFIJO "
                               "  AND D.NUMERO = K.NUMERO), 'SI', 'NO') AS TIENEDOCUMENTO, "
                               "IIF(EXISTS(SELECT 1 FROM DOCUMENTO D WHERE D.CODCOMP = K.CODCOMP AND D.CODPREFIJO = K.CODPREFIJO "
                               "  AND D.NUMERO = K.NUMERO AND D.FECASENT IS NOT NULL), 'SI', 'NO') AS DOCUMENTOASENTADO "
                               "FROM KARDEX K WHERE K.CODCOMP IN ('FV', 'RS') AND K.FECASENTAD IS NOT NULL "
                               "ORDER BY 1"));
    q.open();
    show(q, {QStringLiteral("RepF_FVContCart.fr3"), QStringLiteral("Data"),
             QStringLiteral("Facturas en Contabilidad y/o Cartera - RepF_FVContCart.fr3"), QString()});
}

}  // namespace qor
