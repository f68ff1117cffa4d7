#include "app/schema/upgrade_lock.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"

namespace qor {

const QString UpgradeLock::kKey = QStringLiteral("ACTUALIZANDOESTRUCTURA");

UpgradeLock::UpgradeLock(db::Connection& connection)
    : connection_(connection), tr_(connection, QStringLiteral("BLOQUEOESTRUCTURA"))
{
}

UpgradeLock::~UpgradeLock()
{
    if (tr_.isActive()) {
        try {
            tr_.rollback();
        } catch (const db::DbError&) {
        }
    }
}

bool UpgradeLock::acquire(const QString& holder)
{
    tr_.start();
    try {
        db::Query q(connection_, QStringLiteral("UPDATE OR INSERT INTO VARIOS (VARIAB, CONTENIDO) "
                                                "VALUES (:VARIAB, :CONTENIDO) MATCHING (VARIAB)"),
                    &tr_);
        q.bind(QStringLiteral("VARIAB"), kKey).bind(QStringLiteral("CONTENIDO"), holder.left(400)).exec();
        return true;
    } catch (const db::DbError& e) {
        tr_.rollback();
        // a row locked, or inserted meanwhile, by the other workstation's upgrade
        if (e.isLockConflict() || e.contains(QStringLiteral("PRIMARY or UNIQUE KEY"))) return false;
        throw;
    }
}

void UpgradeLock::release()
{
    if (tr_.isActive()) tr_.commit();
}

}  // namespace qor
