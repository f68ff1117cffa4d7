#include "accounting/voucher_print_data.h"

#include "core/lib/lib_text.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/data/record_source.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

namespace qor {

namespace {

db::Connection& empresa()
{
    return DatosCAux().IBCBDActual;
}

std::unique_ptr<db::Query> abrir(const QString& sql, int movid)
{
    auto q = std::make_unique<db::Query>(empresa(), sql);
    q->bind(QStringLiteral("MOVID"), movid).open();
    return q;
}

double suma(const QString& sql, int movid, bool* hubo = nullptr)
{
    db::Query q(empresa(), sql);
    q.bind(QStringLiteral("MOVID"), movid).open();
    if (hubo) *hubo = !q.eof() && !q.field(0).isNull();
    return q.field(0).asFloat();
}

// The voucher's columns that every row of the main dataset carries.
const QString kCabecera = QStringLiteral(
    "m.MOVID, m.CODCOMP, m.CODPREFIJO, m.NUMERO, m.FECHA, m.OBS, m.TOTDB, a.NOMAREAD, m.USUARIO");

const QString kPrincipal = QStringLiteral(
    "SELECT %1, p.CODIGO, p.NOMBRE, d.OBSTRA, t.NOMBRE AS NOMTER, t.NITTRI, t.NIT, t.DIRECC1, d.TIPOCD, "
    "d.TIPDOCUM AS TIPODOC, d.NRODOCUM, d.VALORTRA, d.VALORTRANIIF, p.NOMBRENIIF, d.BASERET, d.PORCRET, d.TERID, "
    "p.RETTIPO, d.FECHACOMP, c.NRO AS CENTRO, d.AREADID AS AREDET, c.DESCRIP AS NOMCENTRO, d.DMVID, p.MANEJATERC, "
    "d.IVAEXO FROM MOVI m JOIN DEMOVI d ON d.MOVID = m.MOVID JOIN PLANCUENTAS p ON p.PUCID = d.PUCID "
    "LEFT JOIN TERCEROS t ON t.TERID = d.TERID LEFT JOIN AREAD a ON a.AREADID = m.AREADID "
    "LEFT JOIN CENTROS c ON c.CENID = d.CENID WHERE m.MOVID = :MOVID AND (d.VALORTRA > 0 OR d.VALORTRANIIF > 0) "
    "ORDER BY d.DMVID");

// The voucher alone, in the main dataset's columns: blank texts, zero amounts, third party 1.
const QString kSoloEncabezado = QStringLiteral(
    "SELECT %1, CAST('' AS VARCHAR(30)) AS CODIGO, CAST('' AS VARCHAR(100)) AS NOMBRE, "
    "CAST('' AS VARCHAR(200)) AS OBSTRA, CAST('' AS VARCHAR(100)) AS NOMTER, CAST('' AS VARCHAR(20)) AS NITTRI, "
    "CAST('' AS VARCHAR(20)) AS NIT, CAST('' AS VARCHAR(100)) AS DIRECC1, CAST('' AS VARCHAR(1)) AS TIPOCD, "
    "CAST('' AS VARCHAR(5)) AS TIPODOC, CAST('' AS VARCHAR(20)) AS NRODOCUM, CAST(0 AS DOUBLE PRECISION) AS VALORTRA, "
    "CAST(0 AS DOUBLE PRECISION) AS VALORTRANIIF, CAST('' AS VARCHAR(80)) AS NOMBRENIIF, "
    "CAST(0 AS DOUBLE PRECISION) AS BASERET, CAST(0 AS DOUBLE PRECISION) AS PORCRET, 1 AS TERID, "
    "CAST('' AS VARCHAR(1)) AS RETTIPO, CAST(NULL AS TIMESTAMP) AS FECHACOMP, CAST('' AS VARCHAR(10)) AS CENTRO, "
    "CAST(NULL AS INTEGER) AS AREDET, CAST('' AS VARCHAR(40)) AS NOMCENTRO, CAST(NULL AS INTEGER) AS DMVID, "
    "CAST('' AS VARCHAR(1)) AS MANEJATERC, CAST('' AS VARCHAR(1)) AS IVAEXO FROM MOVI m "
    "LEFT JOIN AREAD a ON a.AREADID = m.AREADID WHERE m.MOVID = :MOVID");

QString linea(const QString& texto)
{
    return texto + QLatin1Char('\r');
}

QString valor(double v)
{
    return LibText::Formatotxt(QStringLiteral("###,###,###,##0.00"), v).trimmed();
}

QString ajuste(const char* clave)
{
    return SettingsStore::LeeVar(QString::fromLatin1(clave)).trimmed();
}

}  // namespace

std::optional<CabeceraComprobante> DatosImpresionComprobante::cabecera(int movid)
{
    db::Query q(empresa(), QStringLiteral("SELECT FECASENT, TOTDB, CODCOMP, CODPREFIJO, NUMERO, NROFACTEQ, FECHA FROM MOVI "
                                          "WHERE MOVID = :MOVID"));
    q.bind(QStringLiteral("MOVID"), movid).open();
    if (q.eof()) return std::nullopt;
    return CabeceraComprobante{movid,
                               !q.field(0).isNull(),
                               q.field(1).asFloat(),
                               q.field(2).asString().trimmed(),
                               q.field(3).asString().trimmed(),
                               q.field(4).asString().trimmed(),
                               q.field(5).asString().trimmed(),
                               q.field(6).asDateTime()};
}

std::unique_ptr<db::Query> DatosImpresionComprobante::principal(int movid, TipoImpresion tipo)
{
    const bool resumir = (tipo == TipoImpresion::Comprobante && ajuste("GCOMPRESUMIDO") == QLatin1String("S")) ||
                         (tipo == TipoImpresion::Nota && ajuste("GNOTARESUMIDA") == QLatin1String("S"));
    std::unique_ptr<db::Query> q = abrir(kPrincipal.arg(kCabecera), movid);
    if (q->eof()) return abrir(kSoloEncabezado.arg(kCabecera), movid);
    if (resumir) return resumido(movid);
    return q;
}

std::unique_ptr<db::Query> DatosImpresionComprobante::resumido(int movid, bool recibo)
{
    // a receipt's lines also keep their document type and number apart
    const QString documento = recibo ? QStringLiteral("d.TIPDOCUM AS TIPODOC, d.TIPDOCUM, d.NRODOCUM")
                                     : QStringLiteral("CAST('' AS VARCHAR(5)) AS TIPODOC, CAST('' AS VARCHAR(20)) AS NRODOCUM");
    const QString grupoDocumento = recibo ? QStringLiteral(", d.TIPDOCUM, d.NRODOCUM") : QString();
    return abrir(QStringLiteral("SELECT %1, p.CODIGO, p.NOMBRE, CAST('Varios' AS VARCHAR(100)) AS NOMTER, "
                                "CAST('0' AS VARCHAR(20)) AS NITTRI, CAST('0' AS VARCHAR(20)) AS NIT, "
                                "CAST('0' AS VARCHAR(100)) AS DIRECC1, CAST('0' AS VARCHAR(10)) AS TERID, "
                                "CAST('' AS VARCHAR(200)) AS OBSTRA, %2, CAST('' AS VARCHAR(10)) AS CENTRO, "
                                "CAST('' AS VARCHAR(40)) AS NOMCENTRO, d.TIPOCD, p.RETTIPO, p.NOMBRENIIF, "
                                "p.MANEJATERC, SUM(d.BASERET) AS BASERET, SUM(d.PORCRET) AS PORCRET, "
                                "SUM(d.VALORTRA) AS VALORTRA, SUM(d.VALORTRANIIF) AS VALORTRANIIF "
                                "FROM MOVI m JOIN DEMOVI d ON d.MOVID = m.MOVID JOIN PLANCUENTAS p ON p.PUCID = d.PUCID "
                                "LEFT JOIN AREAD a ON a.AREADID = m.AREADID WHERE m.MOVID = :MOVID "
                                "GROUP BY %1, p.CODIGO, p.NOMBRE, d.TIPOCD, p.RETTIPO, p.NOMBRENIIF, p.MANEJATERC%3")
                     .arg(kCabecera, documento, grupoDocumento),
                 movid);
}

std::unique_ptr<db::Query> DatosImpresionComprobante::niif(int movid)
{
    return abrir(QStringLiteral("SELECT d.DMVID, m.NUMERO, d.TIPOCD, d.NRODOCUM, p.CODIGO, p.NOMBRENIIF, p.NOMBRE, "
                                "d.TIPDOCUM AS TIPODOC, d.VALORTRANIIF, d.OBSTRA, t.NOMBRE AS NOMTER FROM MOVI m "
                                "JOIN DEMOVI d ON d.MOVID = m.MOVID JOIN PLANCUENTAS p ON p.PUCID = d.PUCID "
                                "LEFT JOIN TERCEROS t ON t.TERID = d.TERID WHERE m.MOVID = :MOVID AND "
                                "d.VALORTRANIIF > 0 ORDER BY d.DMVID"),
                 movid);
}

double DatosImpresionComprobante::totalNiif(int movid)
{
    return suma(QStringLiteral("SELECT SUM(VALORTRANIIF) FROM DEMOVI WHERE MOVID = :MOVID AND VALORTRANIIF > 0"), movid);
}

double DatosImpresionComprobante::valorRecibo(int movid, double totdb)
{
    bool hubo = false;
    const double v = suma(QStringLiteral("SELECT SUM(d.VALORTRA) FROM DEMOVI d JOIN PLANCUENTAS p ON p.PUCID = d.PUCID "
                                         "WHERE d.MOVID = :MOVID AND d.TIPOCD = 'D' AND p.CODIGO LIKE '11%'"),
                          movid, &hubo);
    return hubo ? v : totdb;
}

double DatosImpresionComprobante::valorEgreso(int movid)
{
    bool hubo = false;
    const double v = suma(QStringLiteral("SELECT SUM(d.VALORTRA) FROM DEMOVI d JOIN PLANCUENTAS p ON p.PUCID = d.PUCID "
                                         "WHERE d.MOVID = :MOVID AND d.TIPOCD = 'C' AND (p.CODIGO LIKE '11%' OR "
                                         "p.CODIGO LIKE '12%')"),
                          movid, &hubo);
    if (hubo) return v;
    return suma(QStringLiteral("SELECT FIRST 1 d.VALORTRA FROM DEMOVI d WHERE d.MOVID = :MOVID AND d.TIPOCD = 'C' AND "
                               "d.PUCID IN (SELECT PUCID FROM BANCO) ORDER BY d.DMVID"),
                movid);
}

std::optional<double> DatosImpresionComprobante::primerCreditoBanco(int movid, const QString& pucid)
{
    db::Query q(empresa(),
                QStringLiteral("SELECT FIRST 1 d.VALORTRA FROM DEMOVI d JOIN PLANCUENTAS p ON p.PUCID = d.PUCID WHERE "
                               "d.MOVID = :MOVID AND d.TIPOCD = 'C' AND ") +
                    (pucid.isEmpty() ? QStringLiteral("(p.CODIGO LIKE '11%' OR p.CODIGO LIKE '12%')")
                                     : QStringLiteral("d.PUCID = :PUCID")) +
                    QStringLiteral(" ORDER BY d.DMVID"));
    q.bind(QStringLiteral("MOVID"), movid);
    if (!pucid.isEmpty()) q.bind(QStringLiteral("PUCID"), pucid.toInt());
    q.open();
    if (q.eof()) return std::nullopt;
    return q.field(0).asFloat();
}

namespace {
double creditos(int movid, const QString& condicion)
{
    return suma(QStringLiteral("SELECT SUM(d.VALORTRA) FROM DEMOVI d JOIN PLANCUENTAS p ON p.PUCID = d.PUCID WHERE "
                               "d.MOVID = :MOVID AND d.TIPOCD = 'C' AND ") +
                    condicion,
                movid);
}
}  // namespace

double DatosImpresionComprobante::creditosBanco(int movid)
{
    return creditos(movid, QStringLiteral("p.CODIGO LIKE '11%' AND p.CODIGO NOT LIKE '1105%'"));
}

double DatosImpresionComprobante::creditosCaja(int movid)
{
    return creditos(movid, QStringLiteral("p.CODIGO LIKE '1105%'"));
}

double DatosImpresionComprobante::creditos11(int movid)
{
    return creditos(movid, QStringLiteral("p.CODIGO LIKE '11%'"));
}

double DatosImpresionComprobante::debitos(int movid)
{
    return suma(QStringLiteral("SELECT SUM(VALORTRA) FROM DEMOVI WHERE MOVID = :MOVID AND TIPOCD = 'D'"), movid);
}

std::unique_ptr<db::Query> DatosImpresionComprobante::lineasRecibo(int movid)
{
    if (ajuste("GRECCAJRESUMIDO") == QLatin1String("S")) return resumido(movid, true);
    return abrir(QStringLiteral("SELECT p.CODIGO, p.NOMBRE, d.VALORTRA, d.TIPOCD, d.TIPDOCUM AS TIPODOC, d.NRODOCUM, "
                                "d.OBSTRA AS OBSERV, d.BASERET, d.PORCRET, p.RETTIPO, t.NOMBRE AS NOMTER, p.NOMBRENIIF, "
                                "d.VALORTRANIIF FROM DEMOVI d JOIN PLANCUENTAS p ON p.PUCID = d.PUCID LEFT JOIN "
                                "TERCEROS t ON t.TERID = d.TERID WHERE d.MOVID = :MOVID AND (d.VALORTRA > 0 OR "
                                "d.VALORTRANIIF > 0) ORDER BY d.DMVID"),
                 movid);
}

std::unique_ptr<db::Query> DatosImpresionComprobante::cajaRecibo(int movid, double totdb, double& vvalorpri)
{
    const QString ciudad = GlobalC().gtoken.isEmpty() ? QStringLiteral("(SELECT c.NOMBRE FROM CIUDANE c WHERE "
                                                                        "c.CIUDANEID = t.CIUDANEID)")
                                                      : QStringLiteral("t.CODCIUDADAPI");
    const QString columnas = QStringLiteral("m.*, %1, %2 AS CIUDAD, t.NITTRI, t.NOMBRE AS NOMTER, t.DIRECC1, t.NIT AS CODTER");
    auto q = abrir(QStringLiteral("SELECT ") +
                       columnas.arg(QStringLiteral("p.CODIGO, p.NOMBRE, p.PUCID, d.VALORTRA, d.TIPOCD, d.TIPDOCUM, "
                                                   "d.NRODOCUM, p.NOMBRENIIF, d.VALORTRANIIF"),
                                    ciudad) +
                       QStringLiteral(" FROM MOVI m JOIN DEMOVI d ON d.MOVID = m.MOVID JOIN PLANCUENTAS p ON p.PUCID = "
                                      "d.PUCID LEFT JOIN TERCEROS t ON t.TERID = d.TERID WHERE m.MOVID = :MOVID AND "
                                      "(d.VALORTRA > 0 OR d.VALORTRANIIF > 0) AND (p.CODIGO LIKE '11%' OR p.CODIGO LIKE "
                                      "'12%') ORDER BY d.DMVID"),
                   movid);
    if (!q->eof()) {
        vvalorpri = 0;
        for (q->first(); !q->eof(); q->next())
            vvalorpri += (q->field(QStringLiteral("TIPOCD")).asString() == QLatin1String("D") ? 1 : -1) *
                         q->field(QStringLiteral("VALORTRA")).asFloat();
        q->first();
        return q;
    }
    vvalorpri = totdb;
    return abrir(QStringLiteral("SELECT ") +
                     columnas.arg(QStringLiteral("CAST('' AS VARCHAR(30)) AS CODIGO, CAST('' AS VARCHAR(100)) AS NOMBRE, "
                                                 "CAST(NULL AS INTEGER) AS PUCID, CAST(0 AS DOUBLE PRECISION) AS VALORTRA, "
                                                 "CAST('' AS VARCHAR(1)) AS TIPOCD, CAST('' AS VARCHAR(5)) AS TIPDOCUM, "
                                                 "CAST('' AS VARCHAR(20)) AS NRODOCUM, CAST('' AS VARCHAR(80)) AS "
                                                 "NOMBRENIIF, CAST(0 AS DOUBLE PRECISION) AS VALORTRANIIF"),
                                  ciudad) +
                     QStringLiteral(" FROM MOVI m JOIN DEMOVI d ON d.DMVID = (SELECT FIRST 1 x.DMVID FROM DEMOVI x WHERE "
                                    "x.MOVID = m.MOVID ORDER BY x.DMVID) LEFT JOIN TERCEROS t ON t.TERID = d.TERID "
                                    "WHERE m.MOVID = :MOVID"),
                 movid);
}

std::unique_ptr<db::Query> DatosImpresionComprobante::bancosEgreso(int movid)
{
    const QString sql = QStringLiteral(
        "SELECT d.TIPDOCUM AS TIPODOC, d.NRODOCUM, d.VALORTRA, d.VALORTRANIIF, t.NOMBRE AS NOMTER, t.NOMREGTRI, "
        "m.FECHA, d.TIPOCD, t.NIT, b.* FROM MOVI m JOIN DEMOVI d ON d.MOVID = m.MOVID JOIN PLANCUENTAS p ON "
        "p.PUCID = d.PUCID LEFT JOIN TERCEROS t ON t.TERID = d.TERID LEFT JOIN BANCO b ON b.PUCID = d.PUCID "
        "WHERE m.MOVID = :MOVID %1 ORDER BY d.TIPOCD, d.DMVID");
    auto q = abrir(sql.arg(QStringLiteral("AND (p.CODIGO LIKE '11%' OR p.CODIGO LIKE '12%')")), movid);
    if (!q->eof()) return q;
    return abrir(sql.arg(QString()), movid);
}

std::unique_ptr<db::Query> DatosImpresionComprobante::bancosRecibo(int movid)
{
    return abrir(QStringLiteral("SELECT b.*, d.TIPDOCUM AS TIPODOC, d.NRODOCUM, d.VALORTRA, t.NOMBRE AS NOMTER, m.FECHA "
                                "FROM MOVI m JOIN DEMOVI d ON d.MOVID = m.MOVID JOIN PLANCUENTAS p ON p.PUCID = d.PUCID "
                                "LEFT JOIN TERCEROS t ON t.TERID = d.TERID LEFT JOIN BANCO b ON b.PUCID = d.PUCID "
                                "WHERE m.MOVID = :MOVID AND p.CODIGO LIKE '11%' ORDER BY d.DMVID"),
                 movid);
}

std::unique_ptr<db::Query> DatosImpresionComprobante::filaBanco()
{
    auto q = std::make_unique<db::Query>(empresa(), QStringLiteral("SELECT * FROM banco WHERE bcoid=1"));
    q->open();
    return q;
}

std::unique_ptr<db::Query> DatosImpresionComprobante::tercerosRegimenSimplificado(int movid, bool porNombre, int soloTerid)
{
    const QString ciuter = GlobalC().gtoken.isEmpty() ? QStringLiteral("c.NOMBRE") : QStringLiteral("t.CODCIUDADAPI");
    auto q = std::make_unique<db::Query>(
        empresa(),
        QStringLiteral("SELECT t.TERID, t.NOMBRE AS NOMTER, t.NITTRI, c.NOMBRE AS CIUDAD, t.DIRECC1, t.TELEF1, t.DIRECC2, "
                       "t.TELEF2, t.NOMREGTRI, t.NOMBRE1, t.NOMBRE2, t.APELLIDO1, t.APELLIDO2, %1 AS CIUTER, s.REGSIMPLIF, "
                       "c.NOMBRE AS NOMCIU, COALESCE((SELECT FIRST 1 n.NRONOTA FROM MOVINOTA n WHERE n.MOVID = :MOVID AND "
                       "n.TERID = t.TERID), '0000000000 ') AS NRONOTA FROM TERCEROS t JOIN TERCEROSSELF s ON s.TERID = "
                       "t.TERID LEFT JOIN CIUDANE c ON c.CIUDANEID = t.CIUDANEID WHERE s.REGSIMPLIF = 'S' AND t.TERID IN "
                       "(SELECT d.TERID FROM DEMOVI d WHERE d.MOVID = :MOVID)%2 ORDER BY %3")
            .arg(ciuter, soloTerid ? QStringLiteral(" AND t.TERID = :TERID") : QString(),
                 porNombre ? QStringLiteral("t.NOMBRE") : QStringLiteral("t.TERID")));
    q->bind(QStringLiteral("MOVID"), movid);
    if (soloTerid) q->bind(QStringLiteral("TERID"), soloTerid);
    q->open();
    return q;
}

std::unique_ptr<db::Query> DatosImpresionComprobante::facturaEquivalente(int movid, int terid)
{
    auto q = std::make_unique<db::Query>(
        empresa(),
        QStringLiteral("SELECT m.*, d.BASERET AS IVATEORICO, d.BASERET * COALESCE(d.PORCRET, 0) / 100 AS VALORRETEIVA, "
                       "IIF(d.BASEGASTO > 0, d.BASEGASTO, d.BASERET * 100 / IIF(d.PORIVA > 0, d.PORIVA, 1)) AS "
                       "BASERETENCION, d.PORIVA, d.PORCRET, d.OBSTRA, d.PUCID FROM MOVI m JOIN DEMOVI d ON d.MOVID = "
                       "m.MOVID JOIN PLANCUENTAS p ON p.PUCID = d.PUCID WHERE m.MOVID = :MOVID AND d.TERID = :TERID AND "
                       "p.RETTIPO = 'I' ORDER BY d.DMVID"));
    q->bind(QStringLiteral("MOVID"), movid).bind(QStringLiteral("TERID"), terid).open();
    return q;
}

ColumnasComprobante DatosImpresionComprobante::columnasEgreso(data::RecordSource& r, int vtipoegr)
{
    ColumnasComprobante c;
    const QString nitter = ajuste("GCE_CNITTER"), detalle = ajuste("GCE_CDETALLE");
    const bool unaColumna = ajuste("GCE_CVALDEB") == ajuste("GCE_CVALCRE") && vtipoegr != 3;
    for (r.first(); !r.eof(); r.next()) {
        const auto texto = [&](const char* campo) { return r.value(QString::fromLatin1(campo)).asString().trimmed(); };
        c.codigo += linea(texto("CODIGO"));
        c.nomcta += linea(texto("NOMBRE"));
        c.tipocd += linea(texto("TIPOCD"));
        int extras = 0;
        // "0" puts the text on an extra line of the account-name column; another value in its own column
        const auto extra = [&](const QString& opcion, const QString& valorLinea, QString& columna) {
            if (opcion.isEmpty()) return;
            if (opcion == QLatin1String("0")) {
                c.nomcta += linea(valorLinea);
                c.codigo += linea({});
                c.tipocd += linea({});
                ++extras;
            } else {
                columna += linea(valorLinea.left(47));
            }
        };
        extra(nitter, texto("NOMTER"), c.nitter);
        extra(detalle, texto("OBSTRA"), c.detalle);
        const double v = r.value(QStringLiteral("VALORTRA")).asFloat();
        if (unaColumna) {
            c.debitos += linea(valor(v));
            for (int i = 0; i < extras; ++i) c.debitos += linea({});
        } else if (vtipoegr != 0) {
            const bool debito = texto("TIPOCD") == QLatin1String("D");
            c.debitos += linea(debito ? valor(v) : QString());
            c.creditos += linea(debito ? QString() : valor(v));
            for (int i = 0; i < extras; ++i) {
                c.debitos += linea({});
                c.creditos += linea({});
            }
        }
    }
    r.first();
    return c;
}

ColumnasComprobante DatosImpresionComprobante::columnasRecibo(data::RecordSource& r, int formato)
{
    ColumnasComprobante c;
    const bool tercero = ajuste("GRC_MUESTRATERCERO") == QLatin1String("S");
    const QString credito = ajuste("GRC_CVALCRE");
    const bool unaColumna = (credito.isEmpty() || credito == QLatin1String("0")) && formato != 3;
    for (r.first(); !r.eof(); r.next()) {
        const auto texto = [&](const char* campo) { return r.value(QString::fromLatin1(campo)).asString().trimmed(); };
        c.codigo += linea(texto("CODIGO"));
        c.nomcta += linea(tercero && texto("MANEJATERC") == QLatin1String("S") ? texto("NOMTER") : texto("NOMBRE"));
        c.nrodoc += linea(texto("TIPODOC") + texto("NRODOCUM"));
        const double v = r.value(QStringLiteral("VALORTRA")).asFloat();
        if (unaColumna) {
            c.debitos += linea(valor(v));
            c.tipocd += linea(texto("TIPOCD"));
        } else if (formato != 0) {
            const bool debito = texto("TIPOCD") == QLatin1String("D");
            c.debitos += linea(debito ? valor(v) : QString());
            c.creditos += linea(debito ? QString() : valor(v));
        }
    }
    r.first();
    return c;
}

}  // namespace qor
