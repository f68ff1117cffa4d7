#include "accounting/screens/accounting_menu_screens.h"

#include "accounting/screens/branch_screen.h"
#include "accounting/screens/chart_of_accounts_screen.h"
#include "accounting/screens/numbering_screen.h"
#include "accounting/screens/prefix_screen.h"
#include "app/menu/widgets/menu_screens.h"

namespace qor {

void registrarPantallasContabilidad()
{
    registrarPantallaMenu<TPlanCuentas>(QStringLiteral("TPlanCuentas"));
    registrarPantallaMenu<TSucursal>(QStringLiteral("TSucursal"));
    registrarPantallaMenu<TPrefijo>(QStringLiteral("TPrefijo"));
    registrarPantallaMenu<TConsecutivos>(QStringLiteral("TConsecutivos"));
}

}  // namespace qor
