#include "platform/db/catalog.h"

#include <QRegularExpression>

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"

namespace qor::db {

namespace {
const QString kColumnsKey = QStringLiteral("C:");
const QString kPrimaryKey = QStringLiteral("P:");
}  // namespace

bool Catalog::isPlainIdentifier(const QString& name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9_$]{0,62}$"));
    return re.match(name).hasMatch();
}

QString Catalog::quoted(const QString& name)
{
    return QLatin1Char('"') + name.toUpper() + QLatin1Char('"');
}

QStringList Catalog::columns(const QString& table)
{
    const QString t = table.trimmed().toUpper();
    if (!isPlainIdentifier(t)) return {};
    auto& cache = c_.catalogCache();
    auto it = cache.constFind(kColumnsKey + t);
    if (it != cache.constEnd()) return *it;
    Query q(c_, QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS "
                               "WHERE RDB$RELATION_NAME = :T ORDER BY RDB$FIELD_POSITION"));
    q.bind(QStringLiteral("T"), t).open();
    QStringList out;
    for (const Row& r : q.rows()) out << r[0].asString();
    if (!out.isEmpty()) cache.insert(kColumnsKey + t, out);  // a missing table is asked again
    return out;
}

QStringList Catalog::primaryKey(const QString& table)
{
    const QString t = table.trimmed().toUpper();
    if (!isPlainIdentifier(t)) return {};
    auto& cache = c_.catalogCache();
    auto it = cache.constFind(kPrimaryKey + t);
    if (it != cache.constEnd()) return *it;
    Query q(c_, QStringLiteral(
                    "SELECT TRIM(S.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS RC "
                    "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME "
                    "WHERE RC.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' AND RC.RDB$RELATION_NAME = :T "
                    "ORDER BY S.RDB$FIELD_POSITION"));
    q.bind(QStringLiteral("T"), t).open();
    QStringList out;
    for (const Row& r : q.rows()) out << r[0].asString();
    if (!out.isEmpty()) cache.insert(kPrimaryKey + t, out);
    return out;
}

bool Catalog::hasTable(const QString& table)
{
    return !columns(table).isEmpty();
}

bool Catalog::hasColumn(const QString& table, const QString& column)
{
    const QString col = column.trimmed().toUpper();
    if (!isPlainIdentifier(col)) return false;
    if (columns(table).contains(col)) return true;
    // a column added since the catalogue was read (a schema upgrade)
    c_.catalogCache().remove(kColumnsKey + table.trimmed().toUpper());
    return columns(table).contains(col);
}

QString Catalog::checkedTable(const QString& table)
{
    if (!hasTable(table))
        throw DbError(QStringLiteral("La tabla \"%1\" no existe en la base de datos").arg(table.trimmed()));
    return quoted(table.trimmed());
}

QString Catalog::checkedColumn(const QString& table, const QString& column)
{
    checkedTable(table);
    if (!hasColumn(table, column))
        throw DbError(QStringLiteral("La columna \"%1\" no existe en la tabla %2")
                          .arg(column.trimmed(), table.trimmed().toUpper()));
    return quoted(column.trimmed());
}

}  // namespace qor::db
