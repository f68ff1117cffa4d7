#include "platform/db/sql_condition.h"

#include "platform/db/query.h"

namespace qor::db {

QString SqlCondition::add(const QString& stem, const Value& v)
{
    const QString name = QStringLiteral("%1_%2").arg(stem.toUpper()).arg(params.size());
    params.emplace_back(name, v);
    return QLatin1Char(':') + name;
}

void SqlCondition::bindTo(Query& q) const
{
    for (const auto& [name, value] : params) q.bind(name, value);
}

}  // namespace qor::db
