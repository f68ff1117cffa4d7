#include "invoicing/run_settings.h"

#include "platform/db/query.h"

namespace qor {

QHash<QString, QString> variablesDeCorrida(db::Connection& c, db::Transaction& tr, const QStringList& claves)
{
    QStringList marcas;
    for (int i = 0; i < claves.size(); ++i) marcas << QStringLiteral(":K%1").arg(i);
    db::Query q(c, QStringLiteral("SELECT UPPER(VARIAB), CONTENIDO FROM VARIOS WHERE UPPER(VARIAB) IN (%1)")
                       .arg(marcas.join(QStringLiteral(", "))),
                &tr);
    for (int i = 0; i < claves.size(); ++i) q.bind(QStringLiteral("K%1").arg(i), claves[i].toUpper());
    QHash<QString, QString> out;
    for (q.open(); !q.eof(); q.next()) out.insert(q.field(0).asString().trimmed(), q.field(1).asString().trimmed());
    return out;
}

}  // namespace qor
