#include "accounting/api/posting_not_available.h"

#include "accounting/posting_messages.h"

namespace qor::asiento {

bool noDisponible(const QString& operacion, bool vprog)
{
    const QString texto = operacion + QStringLiteral(" no está disponible en esta versión.");
    reportar(texto, texto, vprog);
    return false;
}

}  // namespace qor::asiento
