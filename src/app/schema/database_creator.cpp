#include "app/schema/database_creator.h"

#include <QDir>
#include <QFile>

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/sql_script.h"

namespace qor {

namespace {
QString folderOf(DatabaseKind kind)
{
    switch (kind) {
    case DatabaseKind::Administration: return QStringLiteral(":/schema/admin");
    case DatabaseKind::Company: return QStringLiteral(":/schema/company");
    case DatabaseKind::Log: return QStringLiteral(":/schema/log");
    }
    return {};
}
}  // namespace

QStringList schemaScripts(DatabaseKind kind)
{
    const QDir dir(folderOf(kind));
    QStringList out;
    for (const QString& name : dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        out << dir.filePath(name);
    return out;
}

void createDatabase(DatabaseKind kind, db::Connection& connection)
{
    connection.create();
    for (const QString& path : schemaScripts(kind)) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            throw db::DbError(QStringLiteral("No se encuentra el archivo %1").arg(path));
        try {
            db::runSqlScript(connection, QString::fromUtf8(f.readAll()));
        } catch (const db::DbError& e) {
            throw db::DbError(QStringLiteral("%1: %2").arg(path, e.text()), e.sqlcode(), e.gdsCodes());
        }
    }
}

void createDatabase(DatabaseKind kind, const db::ConnectParams& params)
{
    db::Connection c(QStringLiteral("CREATE"));
    c.setParams(params);
    createDatabase(kind, c);
    c.close();
}

}  // namespace qor
