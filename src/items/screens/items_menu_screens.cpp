#include "items/screens/items_menu_screens.h"

#include "core/forms/menu_screens.h"
#include "items/api/auxiliary_unit.h"
#include "items/screens/accounting_groups_screen.h"
#include "items/screens/auxiliary_unit_dialog.h"
#include "items/screens/brands_screen.h"
#include "items/screens/colours_screen.h"
#include "items/screens/customs_subheadings_screen.h"
#include "items/screens/day_discounts_screen.h"
#include "items/screens/item_departments_screen.h"
#include "items/screens/item_groups_screen.h"
#include "items/screens/item_screen.h"
#include "items/screens/item_lines_screen.h"
#include "items/screens/measures_screen.h"
#include "items/screens/sizes_screen.h"
#include "items/screens/tax_types_screen.h"
#include "items/screens/warehouses_screen.h"
#include "items/screens/withholding_types_screen.h"

namespace qor {

void registrarPantallasArticulos()
{
    registrarPantallaMenu<TBodegas>(QStringLiteral("TBodegas"));
    registrarPantallaMenu<TTallas>(QStringLiteral("TTallas"));
    registrarPantallaMenu<TColoresFac>(QStringLiteral("TColoresFac"));
    registrarPantallaMenu<TMedidas>(QStringLiteral("TMedidas"));
    registrarPantallaMenu<TDeptoArt>(QStringLiteral("TDeptoArt"));
    registrarPantallaMenu<TLineaMat>(QStringLiteral("TLineaMat"));
    registrarPantallaMenu<TDescDias>(QStringLiteral("TDescDias"));
    registrarPantallaMenu<TGpArticulos>(QStringLiteral("TGpArticulos"));
    registrarPantallaMenu<TGContableArt>(QStringLiteral("TGContableArt"));
    registrarPantallaMenu<TTipoIva>(QStringLiteral("TTipoIva"));
    registrarPantallaMenu<TTipoICA>(QStringLiteral("TTipoICA"));
    registrarPantallaMenu<TTipoCREE>(QStringLiteral("TTipoCREE"));
    registrarPantallaMenu<TArticulos>(QStringLiteral("TArticulos"));
    registrarPantallaMenu<TMarcaArticulo>(QStringLiteral("TMarcaArticulo"));
    registrarPantallaMenu<TConCertProv>(QStringLiteral("TConCertProv"));
    setAbridorUnidadAuxiliar(&TUnidadAuxiliar::mostrar);
}

}  // namespace qor
