#include "app/schema/shared_upgrade_steps.h"

#include "app/schema/statement_set_runner.h"
#include "app/schema/structure_settings.h"
#include "app/schema/upgrade_probes.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

namespace qor {

void setLinePriorities(StatementSetRunner& runner)
{
    runner.runList(QLatin1String(kLinePrioritiesScript));
}

void dropOldImportTableOnce(StatementSetRunner& runner)
{
    db::Connection& c = runner.company();
    runner.guarded([&](db::Transaction& tr) {
        if (readSettingIn(c, tr, QStringLiteral("GTEMPORALIMPNEW")) == QLatin1String("S")) return;
        if (tableExists(c, tr, QStringLiteral("TEMPORALIMP"))) {
            db::Query q(c, &tr);
            TActEstructuraBD::EjecutarSQL(q, QStringLiteral("DROP TABLE TEMPORALIMP"));
            tr.commit();  // the table is gone before the setting says so
            tr.start();
        }
        writeSettingIn(c, tr, QStringLiteral("GTEMPORALIMPNEW"), QStringLiteral("S"));
    });
}

void widenAuditLog(StatementSetRunner& runner, db::Connection* log)
{
    runner.guarded([&](db::Transaction&) {
        if (!log || !log->isOpen()) return;
        runner.runStatement(*log, QStringLiteral("ALTER TABLE LOGAUDI ALTER DOCUMENTO TYPE VARCHAR(500)"));
        runner.runStatement(*log, QStringLiteral("ALTER TABLE LOGAUDI ALTER TERMINAL TYPE VARCHAR(200)"));
    });
}

}  // namespace qor
