#include "accounting/screens/accounting_menu_screens.h"

#include "accounting/screens/areas_screen.h"
#include "accounting/screens/branch_screen.h"
#include "accounting/screens/chart_of_accounts_screen.h"
#include "accounting/screens/cost_centres_screen.h"
#include "accounting/screens/funding_sources_screen.h"
#include "accounting/screens/image_gallery_screen.h"
#include "accounting/screens/numbering_screen.h"
#include "accounting/screens/prefix_screen.h"
#include "accounting/screens/voucher_screen.h"
#include "accounting/trial_balances/screens/ledger_book_screen.h"
#include "accounting/trial_balances/screens/niif_trial_balance_screen.h"
#include "accounting/trial_balances/screens/trial_balance_screen.h"
#include "core/forms/menu_screens.h"
#include "parties/api/third_party_picker.h"

namespace qor {

void registrarPantallasContabilidad()
{
    registrarPantallaMenu<TPlanCuentas>(QStringLiteral("TPlanCuentas"));
    registrarPantallaMenu<TCentros>(QStringLiteral("TCentros"));
    registrarPantallaMenu<TAread>(QStringLiteral("TAread"));
    registrarPantallaMenu<TFuenteRec>(QStringLiteral("TFuenteRec"));
    registrarPantallaMenu<TImagenes>(QStringLiteral("TImagenes"));
    registrarPantallaMenu<TSucursal>(QStringLiteral("TSucursal"));
    registrarPantallaMenu<TPrefijo>(QStringLiteral("TPrefijo"));
    registrarPantallaMenu<TConsecutivos>(QStringLiteral("TConsecutivos"));
    registrarPantallaMenu<TfrmComprobante>(QStringLiteral("TfrmComprobante"));
    registrarPantallaMenu<TfrmRepbalcoFec>(QStringLiteral("TfrmRepbalcoFec"),
                                           [](TfrmRepbalcoFec& f, const QString& modo) { f.vtipocomprobante = modo; });
    registrarPantallaMenu<TfrmRepmaybal>(QStringLiteral("TfrmRepmaybal"));
    // the menu's argument: the mode, the title of the kind and a flag of the menu
    registrarPantallaMenu<TRepbalcoFecNIIF>(QStringLiteral("TRepbalcoFecNIIF"), [](TRepbalcoFecNIIF& f, const QString& arg) {
        f.vtipocomprobante = arg.section(QLatin1Char(';'), 0, 0);
        f.vtitulo = arg.section(QLatin1Char(';'), 1, 1);
    });

    PantallasDelPlan& plan = pantallasDelPlan();
    plan.centros = [] { return pick<TCentros>(); };
    plan.areas = [] { return pick<TAread>(); };
    plan.terceros = [] { return elegirTercero(); };
}

}  // namespace qor
