#include "parties/screens/parties_menu_screens.h"

#include "core/forms/menu_screens.h"
#include "parties/api/third_party_windows.h"
#include "parties/screens/cities_screen.h"
#include "parties/screens/classifications_screen.h"
#include "parties/screens/communication_companies_screen.h"
#include "parties/screens/countries_screen.h"
#include "parties/screens/family_members_screen.h"
#include "parties/screens/occupations_screen.h"
#include "parties/screens/routes_screen.h"
#include "parties/screens/third_parties_screen.h"
#include "parties/screens/zone_visit_days_screen.h"
#include "parties/screens/zones_screen.h"

namespace qor {

void registrarPantallasTerceros()
{
    registrarPantallaMenu<TTerceros>(QStringLiteral("TTerceros"));
    registrarPantallaMenu<TPais>(QStringLiteral("TPais"));
    registrarPantallaMenu<TCiudane>(QStringLiteral("TCiudane"));
    registrarPantallaMenu<TZonas>(QStringLiteral("TZonas"));
    registrarPantallaMenu<TRutas>(QStringLiteral("TRutas"));
    registrarPantallaMenu<TZonaVenDia>(QStringLiteral("TZonaVenDia"));
    registrarPantallaMenu<TOcupacion>(QStringLiteral("TOcupacion"));
    registrarPantallaMenu<TEmpComunica>(QStringLiteral("TEmpComunica"));
    registrarPantallaMenu<TClasificacion>(QStringLiteral("TClasificacion"));
    instalarAbrirFamiliares(&TFamiliares::abrir);
}

}  // namespace qor
