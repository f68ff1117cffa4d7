#include "support/db_helpers.h"

#include "core/session/datos_c_aux.h"
#include "platform/db/query.h"

namespace qor::test {

QStringList auditLines()
{
    QStringList out;
    db::Query q(DatosCAux().IBCBDLog, QStringLiteral("SELECT DOCUMENTO FROM LOGAUDI ORDER BY LOGAUDIID"));
    for (q.open(); !q.eof(); q.next()) out << q.field(0).asString();
    return out;
}

QString scalar(db::Connection& c, const QString& sql)
{
    db::Query q(c, sql);
    q.open();
    return q.field(0).asString();
}

}  // namespace qor::test
