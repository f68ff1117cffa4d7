#include "core/services/audit_log.h"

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

// The insert of one line: the text with the branch, cut to 500 characters, without quotes.
void prepararLinea(db::Query& q, const QString& text)
{
    TGlobalC& g = GlobalC();
    QString line = (text + QStringLiteral(" Suc.: ") + g.gcodsuc).left(500);
    line.remove(QLatin1Char('\''));
    q.setSql(QStringLiteral("INSERT INTO LOGAUDI (USUARIO, DOCUMENTO, TERMINAL) VALUES (:USUARIO, :DOCUMENTO, :TERMINAL)"));
    q.bind(QStringLiteral("USUARIO"), g.gnomusuario)
        .bind(QStringLiteral("DOCUMENTO"), line)
        .bind(QStringLiteral("TERMINAL"), g.gterminal);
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
    db::Connection* log = baseDeLog();
    if (!log) return;
    if (!unidad.isActive()) {
        AddLog(code, text);
        return;
    }
    unidad.join(*log);
    db::Query q(*log, &unidad);
    prepararLinea(q, text);
    Lib().ExecSQLConReintentosOError(q, 10);
}

bool AuditLog::LogEnLaUnidad(const db::Transaction& unidad)
{
    db::Connection* log = baseDeLog();
    return log && unidad.isActive() && unidad.spans(log);
}

namespace {
const QString kPuntoProvisional = QStringLiteral("SAVEPOINT LINEA_PROVISIONAL");
}

void AuditLog::AddLogProvisional(const QString& code, const QString& text, db::Transaction& unidad)
{
    if (!LogEnLaUnidad(unidad)) return AddLog(code, text);
    db::Connection& log = *baseDeLog();
    db::Query(log, kPuntoProvisional, &unidad).exec();
    db::Query q(log, &unidad);
    prepararLinea(q, text);
    Lib().ExecSQLConReintentosOError(q, 10);
}

void AuditLog::RetirarLogProvisional(db::Transaction& unidad)
{
    if (!LogEnLaUnidad(unidad)) return;
    db::Query(*baseDeLog(), QStringLiteral("ROLLBACK TO ") + kPuntoProvisional, &unidad).exec();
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
