#include "core/services/audit_log.h"

#include <atomic>

#include "core/lib/lib.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/limbo.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

namespace qor {

namespace {

// The log database, when one is connected.
db::Connection* baseDeLog()
{
    TDatosCAux* aux = TDatosCAux::instance();
    return aux && aux->IBCBDLog.isOpen() ? &aux->IBCBDLog : nullptr;
}

// The insert of one line into `tabla` (LOGAUDI, or LOGPENDIENTE of the company): the text with
// the branch, cut to 500 characters, without quotes.
void prepararLinea(db::Query& q, const QString& text, const QString& tabla = QStringLiteral("LOGAUDI"))
{
    TGlobalC& g = GlobalC();
    QString line = (text + QStringLiteral(" Suc.: ") + g.gcodsuc).left(500);
    line.remove(QLatin1Char('\''));
    q.setSql(QStringLiteral("INSERT INTO %1 (USUARIO, DOCUMENTO, TERMINAL) VALUES (:USUARIO, :DOCUMENTO, :TERMINAL)")
                 .arg(tabla));
    q.bind(QStringLiteral("USUARIO"), g.gnomusuario)
        .bind(QStringLiteral("DOCUMENTO"), line)
        .bind(QStringLiteral("TERMINAL"), g.gterminal);
}

// The company database when the unit is active on it: where the unit's own lines wait.
db::Connection* empresaDeLaUnidad(const db::Transaction& unidad)
{
    TDatosCAux* aux = TDatosCAux::instance();
    if (!aux || !aux->IBCBDActual.isOpen() || !unidad.isActive() || !unidad.spans(&aux->IBCBDActual)) return nullptr;
    return &aux->IBCBDActual;
}

// The committed lines of this program that wait to be carried, after which a commit carries them.
constexpr int kLote = 50;
// The most lines one carrying unit of work takes.
constexpr int kPorUnidad = 500;

// Lines of units this program committed through the commit service and not carried yet.
std::atomic<int> confirmadas{0};

// Writes the line into LOGPENDIENTE inside the unit, and counts it on the unit.
void escribirPendiente(db::Connection& empresa, db::Transaction& unidad, const QString& text)
{
    db::Query q(empresa, &unidad);
    prepararLinea(q, text, QStringLiteral("LOGPENDIENTE"));
    Lib().ExecSQLConReintentosOError(q, 10);
    ++unidad.cuentaDeLineas();
}

}  // namespace

void AuditLog::AddLog(const QString& /*code*/, const QString& text)
{
    db::Connection* log = baseDeLog();
    if (!log) return;
    db::Query q(*log, &log->defaultTransaction());
    prepararLinea(q, text);
    Lib().ExecSQLConReintentos(q, 10);
}

void AuditLog::AddLogEnTransaccion(const QString& code, const QString& text, db::Transaction& unidad)
{
    if (!baseDeLog()) return;
    db::Connection* empresa = empresaDeLaUnidad(unidad);
    if (!empresa) return AddLog(code, text);
    escribirPendiente(*empresa, unidad, text);
}

bool AuditLog::LogEnLaUnidad(const db::Transaction& unidad)
{
    return unidad.isActive() && unidad.cuentaDeLineas() > 0;
}

namespace {
const QString kPuntoProvisional = QStringLiteral("SAVEPOINT LINEA_PROVISIONAL");
}

void AuditLog::AddLogProvisional(const QString& code, const QString& text, db::Transaction& unidad)
{
    db::Connection* empresa = LogEnLaUnidad(unidad) ? empresaDeLaUnidad(unidad) : nullptr;
    if (!empresa) return AddLog(code, text);
    db::Query(*empresa, kPuntoProvisional, &unidad).exec();
    escribirPendiente(*empresa, unidad, text);
}

void AuditLog::RetirarLogProvisional(db::Transaction& unidad)
{
    db::Connection* empresa = LogEnLaUnidad(unidad) ? empresaDeLaUnidad(unidad) : nullptr;
    if (!empresa) return;
    db::Query(*empresa, QStringLiteral("ROLLBACK TO ") + kPuntoProvisional, &unidad).exec();
    --unidad.cuentaDeLineas();
}

void AuditLog::LineasConfirmadas(int lineas)
{
    if (lineas <= 0) return;
    if (confirmadas.fetch_add(lineas) + lineas >= kLote) TrasladarPendientes();
}

bool AuditLog::HayPendientes()
{
    if (confirmadas.load() > 0) return true;
    // lines of units committed without the commit service wait as well
    TDatosCAux* aux = TDatosCAux::instance();
    if (!aux || !aux->IBCBDActual.isOpen()) return false;
    try {
        db::Query q(aux->IBCBDActual, QStringLiteral("SELECT FIRST 1 1 FROM LOGPENDIENTE"));
        q.open();
        return !q.isEmpty();
    } catch (const std::exception&) {
        return false;  // a company without the table yet
    }
}

int AuditLog::TrasladarPendientes()
{
    TDatosCAux* aux = TDatosCAux::instance();
    if (!aux || !aux->IBCBDActual.isOpen() || !aux->IBCBDLog.isOpen()) return 0;
    db::Connection& empresa = aux->IBCBDActual;
    db::Connection& log = aux->IBCBDLog;
    int trasladadas = 0;
    try {
        for (;;) {
            db::Transaction unidad(empresa, QStringLiteral("TRASLADO_LOG"));
            unidad.start();
            // the oldest lines, taken out of LOGPENDIENTE in one statement; a line another
            // workstation carried meanwhile is gone and not returned
            db::Query quitadas(empresa,
                               QStringLiteral(
                                   "EXECUTE BLOCK RETURNS (USUARIO TYPE OF COLUMN LOGPENDIENTE.USUARIO, "
                                   "DOCUMENTO TYPE OF COLUMN LOGPENDIENTE.DOCUMENTO, "
                                   "TERMINAL TYPE OF COLUMN LOGPENDIENTE.TERMINAL, FECHACREAC TIMESTAMP) AS "
                                   "DECLARE ID INTEGER; "
                                   "BEGIN "
                                   "  FOR SELECT FIRST %1 LOGPENDIENTEID, USUARIO, DOCUMENTO, TERMINAL, FECHACREAC "
                                   "      FROM LOGPENDIENTE ORDER BY LOGPENDIENTEID "
                                   "      INTO :ID, :USUARIO, :DOCUMENTO, :TERMINAL, :FECHACREAC DO "
                                   "  BEGIN "
                                   "    DELETE FROM LOGPENDIENTE WHERE LOGPENDIENTEID = :ID; "
                                   "    IF (ROW_COUNT = 1) THEN SUSPEND; "
                                   "  END "
                                   "END")
                                   .arg(kPorUnidad),
                               &unidad);
            quitadas.setParamCheck(false);
            quitadas.open();
            if (quitadas.isEmpty()) break;
            unidad.join(log);
            db::Query poner(log,
                            QStringLiteral("INSERT INTO LOGAUDI (USUARIO, DOCUMENTO, TERMINAL, FECHACREAC) "
                                           "VALUES (:USUARIO, :DOCUMENTO, :TERMINAL, :FECHACREAC)"),
                            &unidad);
            for (; !quitadas.eof(); quitadas.next()) {
                for (const QString campo : {QStringLiteral("USUARIO"), QStringLiteral("DOCUMENTO"),
                                            QStringLiteral("TERMINAL"), QStringLiteral("FECHACREAC")})
                    poner.bind(campo, quitadas.field(campo));
                poner.exec();
            }
            unidad.commit();
            trasladadas += quitadas.recordCount();
            if (quitadas.recordCount() < kPorUnidad) break;
        }
        confirmadas = 0;
    } catch (const std::exception&) {
        // another workstation is carrying the same lines, or the company has no LOGPENDIENTE
        // yet: the unit is rolled back and the lines wait for the next carry
    }
    return trasladadas;
}

void AuditLog::ResolverUnidadesInterrumpidas()
{
    TDatosCAux* aux = TDatosCAux::instance();
    if (!aux || !aux->IBCBDActual.isOpen() || !aux->IBCBDLog.isOpen()) return;
    db::resolveLimbo(aux->IBCBDActual, aux->IBCBDLog);
}

QString AuditLog::AddLogSeg(const QString& id, const QString& text)
{
    TGlobalC& g = GlobalC();
    try {
        TDatosCAux* aux = TDatosCAux::instance();
        if (!aux || !aux->IBCBDLog.isOpen()) return {};
        db::Connection& log = aux->IBCBDLog;
        // the server's time of day as HH:MM:SS
        const QString now = QStringLiteral("SUBSTRING(CAST(CURRENT_TIME AS VARCHAR(13)) FROM 1 FOR 8)");
        if (id.isEmpty()) {
            QString line = (text + QStringLiteral(" Suc.:") + g.gcodsuc).left(120);
            line.remove(QLatin1Char('\''));
            // RETURNING gives this run's own id even when the same user opens two at once
            db::Query q(log,
                        QStringLiteral("INSERT INTO SEGUIMIENTO (USUARIO, TERMINAL, FECHACREAC, "
                                       "HORAINI, DOCUMENTO) VALUES (:USUARIO, :TERMINAL, "
                                       "CURRENT_DATE, %1, :DOCUMENTO) RETURNING SEGUIMIENTOID")
                            .arg(now),
                        &log.defaultTransaction());
            q.bind(QStringLiteral("USUARIO"), g.gnomusuario)
                .bind(QStringLiteral("TERMINAL"), g.gterminal)
                .bind(QStringLiteral("DOCUMENTO"), line);
            if (!Lib().ExecSQLConReintentos(q, 10) || q.isEmpty()) return {};
            return q.field(0).asString();
        }
        db::Query q(log,
                    QStringLiteral("UPDATE SEGUIMIENTO SET HORAFIN = %1 WHERE SEGUIMIENTOID = :ID").arg(now),
                    &log.defaultTransaction());
        q.bind(QStringLiteral("ID"), id);
        if (!Lib().ExecSQLConReintentos(q, 10)) return {};
        return id;
    } catch (const std::exception&) {
        return {};
    }
}

void AuditLog::AddLogAdmin(const QString& code, const QString& text)
{
    TDatosCAux* aux = TDatosCAux::instance();
    if (!aux || !aux->IBCBDAdmin.isOpen()) return;
    db::Connection& admin = aux->IBCBDAdmin;
    db::Query q(admin, QStringLiteral("INSERT INTO LOGAUDI (USUID, OPERACION, DOCUMENTO) "
                                      "VALUES ('01', :OPERACION, :DOCUMENTO)"),
                &admin.defaultTransaction());
    q.bind(QStringLiteral("OPERACION"), code).bind(QStringLiteral("DOCUMENTO"), text);
    Lib().ExecSQLConReintentos(q, 10);
}

}  // namespace qor
