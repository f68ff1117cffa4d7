#include "parties/api/third_party_movement_reports.h"
#include "parties/api/third_party_windows.h"
#include "platform/ui/dialog_service.h"

namespace qor {

namespace {

std::function<void(int)>& familiares()
{
    static std::function<void(int)> f;
    return f;
}

}  // namespace

VentanasTercero& ventanasTercero()
{
    static VentanasTercero v;
    return v;
}

ServiciosMovimiento& serviciosMovimiento()
{
    static ServiciosMovimiento s;
    return s;
}

void abrirFamiliares(int terid)
{
    if (familiares())
        familiares()(terid);
    else
        ui::dialogs().information(QStringLiteral("La pantalla de Familiares no está disponible en esta versión"));
}

void instalarAbrirFamiliares(std::function<void(int terid)> abrir)
{
    familiares() = std::move(abrir);
}

}  // namespace qor
