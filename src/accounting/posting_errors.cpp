#include "accounting/posting_errors.h"

#include "platform/db/db_error.h"

namespace qor::asiento {

namespace {
constexpr long kRestriccion = 335544558;   // CHECK constraint

const db::DbError* conCodigos(const std::exception& e)
{
    const auto* d = dynamic_cast<const db::DbError*>(&e);
    return d && !d->gdsCodes().empty() ? d : nullptr;
}

bool nombra(const std::exception& e, const QString& nombre)
{
    return textoError(e).toUpper().contains(nombre.toUpper());
}
}  // namespace

QString textoError(const std::exception& e)
{
    if (const auto* d = dynamic_cast<const db::DbError*>(&e)) return d->text();
    return QString::fromUtf8(e.what());
}

bool esDuplicado(const std::exception& e)
{
    if (const auto* d = dynamic_cast<const db::DbError*>(&e)) return d->isUniqueViolation();
    return nombra(e, QStringLiteral("UNIQUE INDEX")) || nombra(e, QStringLiteral("UNIQUE KEY"));
}

bool duplicaIndice(const std::exception& e, const QString& indice)
{
    return esDuplicado(e) && nombra(e, indice);
}

bool violaRestriccion(const std::exception& e, const QString& restriccion)
{
    if (const db::DbError* d = conCodigos(e)) return d->hasGdsCode(kRestriccion) && nombra(e, restriccion);
    return nombra(e, restriccion);
}

}  // namespace qor::asiento
