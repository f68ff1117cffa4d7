#include "app/schema/structure_settings.h"

#include "platform/db/query.h"

namespace qor {

QString readSettingIn(db::Connection& c, db::Transaction& tr, const QString& key)
{
    db::Query q(c, QStringLiteral("SELECT CONTENIDO FROM VARIOS WHERE VARIAB = :VARIAB"), &tr);
    q.bind(QStringLiteral("VARIAB"), key).open();
    return q.eof() ? QString() : q.field(0).asString();
}

void writeSettingIn(db::Connection& c, db::Transaction& tr, const QString& key, const QString& value)
{
    db::Query q(c, QStringLiteral("UPDATE OR INSERT INTO VARIOS (VARIAB, CONTENIDO) VALUES (:VARIAB, :CONTENIDO) "
                                  "MATCHING (VARIAB)"),
                &tr);
    q.bind(QStringLiteral("VARIAB"), key).bind(QStringLiteral("CONTENIDO"), value).exec();
}

}  // namespace qor
