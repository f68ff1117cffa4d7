#include "invoicing/unit_savepoint.h"

#include "platform/db/db_error.h"
#include "platform/db/query.h"

namespace qor {

UnidadConPunto::UnidadConPunto(db::Connection& c, const QString& nombre) : c_(c), unidad_(c, nombre)
{
    if (unidad_.ownsTransaction()) return;
    punto_ = QStringLiteral("SP_") + nombre;
    sentencia(QStringLiteral("SAVEPOINT ") + punto_);
}

UnidadConPunto::~UnidadConPunto()
{
    if (hecha_ || punto_.isEmpty()) return;
    try {
        sentencia(QStringLiteral("ROLLBACK TO SAVEPOINT ") + punto_);
    } catch (const db::DbError&) {
    }
}

void UnidadConPunto::commit()
{
    if (!punto_.isEmpty()) sentencia(QStringLiteral("RELEASE SAVEPOINT ") + punto_);
    unidad_.commit();
    hecha_ = true;
}

void UnidadConPunto::sentencia(const QString& sql)
{
    db::Query(c_, sql, &unidad_.transaction()).exec();
}

}  // namespace qor
