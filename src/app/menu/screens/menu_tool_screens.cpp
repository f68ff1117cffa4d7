#include "app/menu/screens/menu_tool_screens.h"

#include "app/menu/screens/touch_pages.h"
#include "core/forms/menu_screens.h"
#include "core/screens/encriptar_archivo.h"

namespace qor {

void instalarPantallasDeHerramientas()
{
    instalarPaginasTouch();
    // ENCRIPTA of the invoicing console
    registrarPantallaMenu<TEncriptarArchivo>(QStringLiteral("TEncriptarArchivo"));
}

}  // namespace qor
