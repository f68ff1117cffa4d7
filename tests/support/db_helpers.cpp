#include "support/db_helpers.h"

#include "core/services/audit_log.h"
#include "core/session/datos_c_aux.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"

namespace qor::test {

QStringList auditLines()
{
    AuditLog::TrasladarPendientes();
    QStringList out;
    db::Query q(DatosCAux().IBCBDLog,
                QStringLiteral("SELECT DOCUMENTO FROM LOGAUDI ORDER BY FECHACREAC, LOGAUDIID"));
    for (q.open(); !q.eof(); q.next()) out << q.field(0).asString();
    return out;
}

QString scalar(db::Connection& c, const QString& sql)
{
    db::Query q(c, sql);
    q.open();
    return q.field(0).asString();
}

void createCommitLock(db::Connection& c)
{
    db::runSqlScript(c, R"(
        CREATE TABLE CANDADO (ID INTEGER NOT NULL PRIMARY KEY, N INTEGER);
        INSERT INTO CANDADO VALUES (1, 0);
        SET TERM ^ ;
        CREATE TRIGGER TOCA_AL_CONFIRMAR ON TRANSACTION COMMIT AS
        BEGIN
          IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'TOCAR') = '1') THEN
            UPDATE CANDADO SET N = N + 1 WHERE ID = 1;
        END^
        SET TERM ; ^
    )");
}

}  // namespace qor::test
