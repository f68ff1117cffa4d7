#include "parties/api/family_members_hook.h"

#include "platform/ui/dialog_service.h"

namespace qor {

namespace {

std::function<void(int)>& abridor()
{
    static std::function<void(int)> abrir;
    return abrir;
}

}  // namespace

void instalarAbrirFamiliares(std::function<void(int)> abrir)
{
    abridor() = std::move(abrir);
}

void abrirFamiliares(int terid)
{
    if (abridor()) abridor()(terid);
    else ui::dialogs().information(QStringLiteral("La pantalla de Familiares no está disponible en esta versión"));
}

}  // namespace qor
