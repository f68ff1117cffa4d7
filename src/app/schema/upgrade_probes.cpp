#include "app/schema/upgrade_probes.h"

#include "platform/db/query.h"

namespace qor {

namespace {
db::Query probe(db::Connection& c, db::Transaction& tr, const QString& sql, const QString& name,
                const QString& column = {})
{
    db::Query q(c, sql, &tr);
    q.bind(QStringLiteral("NOMBRE"), name);
    if (!column.isEmpty()) q.bind(QStringLiteral("CAMPO"), column);
    q.open();
    return q;
}
}  // namespace

bool tableExists(db::Connection& c, db::Transaction& tr, const QString& table)
{
    return !probe(c, tr, QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :NOMBRE"), table)
                .isEmpty();
}

bool columnExists(db::Connection& c, db::Transaction& tr, const QString& table, const QString& column)
{
    return columnLength(c, tr, table, column) >= 0;
}

int columnLength(db::Connection& c, db::Transaction& tr, const QString& table, const QString& column)
{
    db::Query q = probe(c, tr,
                        QStringLiteral("SELECT COALESCE(F.RDB$CHARACTER_LENGTH, 0) FROM RDB$RELATION_FIELDS RF "
                                       "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                                       "WHERE RF.RDB$RELATION_NAME = :NOMBRE AND RF.RDB$FIELD_NAME = :CAMPO"),
                        table, column);
    return q.isEmpty() ? -1 : q.field(0).asInteger();
}

bool indexExists(db::Connection& c, db::Transaction& tr, const QString& index)
{
    return !probe(c, tr, QStringLiteral("SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = :NOMBRE"), index).isEmpty();
}

bool indexInactive(db::Connection& c, db::Transaction& tr, const QString& index)
{
    return !probe(c, tr,
                  QStringLiteral("SELECT 1 FROM RDB$INDICES WHERE RDB$INDEX_NAME = :NOMBRE "
                                 "AND RDB$INDEX_INACTIVE = 1"),
                  index)
                .isEmpty();
}

}  // namespace qor
