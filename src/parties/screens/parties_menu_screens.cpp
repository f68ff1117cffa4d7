#include "parties/screens/parties_menu_screens.h"

#include "core/forms/menu_screens.h"
#include "parties/screens/third_parties_screen.h"

namespace qor {

void registrarPantallasTerceros()
{
    registrarPantallaMenu<TTerceros>(QStringLiteral("TTerceros"));
}

}  // namespace qor
