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

// One list per table read from the catalogue with the table as parameter :T, kept on the
// connection; an empty answer (no such table) is asked again next time.
static QStringList cachedList(Connection& c, const QString& kind, const QString& table, const QString& sql)
{
    const QString t = table.trimmed().toUpper();
    if (!Catalog::isPlainIdentifier(t)) return {};
    auto& cache = c.catalogCache();
    auto it = cache.constFind(kind + t);
    if (it != cache.constEnd()) return *it;
    Query q(c, sql);
    q.bind(QStringLiteral("T"), t).open();
    QStringList out;
    for (const Row& r : q.rows()) out << r[0].asString();
    if (!out.isEmpty()) cache.insert(kind + t, out);
    return out;
}

QStringList Catalog::columns(const QString& table)
{
    return cachedList(c_, kColumnsKey, table,
                      QStringLiteral("SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS "
                                     "WHERE RDB$RELATION_NAME = :T ORDER BY RDB$FIELD_POSITION"));
}

QStringList Catalog::primaryKey(const QString& table)
{
    return cachedList(c_, kPrimaryKey, table,
                      QStringLiteral("SELECT TRIM(S.RDB$FIELD_NAME) FROM RDB$RELATION_CONSTRAINTS RC "
                                     "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME "
                                     "WHERE RC.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' AND RC.RDB$RELATION_NAME = :T "
                                     "ORDER BY S.RDB$FIELD_POSITION"));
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
