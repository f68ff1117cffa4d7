#include "app/schema/batched_script.h"

#include <QFile>
#include <QRegularExpression>

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "platform/db/transaction.h"

namespace qor {

bool isDefinitionStatement(const QString& sql)
{
    static const QRegularExpression ddl(
        QStringLiteral("^\\s*(CREATE|ALTER|DROP|RECREATE|DECLARE|COMMENT|GRANT|REVOKE|SET\\s+GENERATOR)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    return ddl.match(sql).hasMatch();
}

void runBatchedScript(db::Connection& connection, const QString& script,
                      const std::function<bool(const db::ScriptStatement&, const db::DbError&)>& onError)
{
    db::Transaction tr(connection, QStringLiteral("SCHEMA"));
    int lastKind = -1;  // 1 definitions, 0 data
    for (const db::ScriptStatement& s : db::splitSqlScript(script)) {
        const int kind = isDefinitionStatement(s.sql) ? 1 : 0;
        if (tr.isActive() && kind != lastKind) tr.commit();
        lastKind = kind;
        if (!tr.isActive()) tr.start();
        try {
            db::Query q(connection, &tr);
            q.setParamCheck(false);
            q.setSql(s.sql);
            q.exec();
        } catch (const db::DbError& e) {
            if (onError && onError(s, e)) continue;
            if (tr.isActive()) tr.rollback();
            throw;
        }
    }
    if (tr.isActive()) tr.commit();
}

QString readSchemaResource(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) throw db::DbError(QStringLiteral("No se encuentra el archivo %1").arg(path));
    return QString::fromUtf8(f.readAll());
}

}  // namespace qor
