#include "core/services/supervisor_authorisation.h"

#include "core/session/global_c.h"
#include "platform/ui/dialog_service.h"

namespace qor {

bool SupervisorAuthorisation::autorizar(const QString& formCaption, const QString& boxCaption, const QString& modo,
                                        const QString& mensaje)
{
    const auto& dialogo = GlobalC().ganchoAutorizacion;
    if (!dialogo) {
        ui::dialogs().warning(QStringLiteral("La autorización de supervisor no está disponible en esta versión"));
        return false;
    }
    return dialogo(formCaption, boxCaption, modo, mensaje);
}

}  // namespace qor
