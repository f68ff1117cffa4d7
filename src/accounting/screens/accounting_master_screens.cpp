#include "accounting/screens/accounting_master_screens.h"

#include "accounting/screens/areas_screen.h"
#include "accounting/screens/chart_of_accounts_screen.h"
#include "accounting/screens/cost_centres_screen.h"
#include "accounting/screens/funding_sources_screen.h"
#include "accounting/screens/image_gallery_screen.h"
#include "app/menu/widgets/menu_screens.h"

namespace qor {

void registrarPantallasMaestrosContables()
{
    registrarPantallaMenu<TCentros>(QStringLiteral("TCentros"));
    registrarPantallaMenu<TAread>(QStringLiteral("TAread"));
    registrarPantallaMenu<TFuenteRec>(QStringLiteral("TFuenteRec"));
    registrarPantallaMenu<TImagenes>(QStringLiteral("TImagenes"));

    menu::MenuActions& a = GlobalM().acciones;
    a.registerHandler(QStringLiteral("aCentros"), [](const QString&) { Screens::showModal<TCentros>(); });
    a.registerHandler(QStringLiteral("aAreas"), [](const QString&) { Screens::showModal<TAread>(); });
    a.registerHandler(QStringLiteral("aRecursos"), [](const QString&) { Screens::showModal<TFuenteRec>(); });

    PantallasDelPlan& plan = pantallasDelPlan();
    plan.centros = [] { return pick<TCentros>(); };
    plan.areas = [] { return pick<TAread>(); };
}

}  // namespace qor
