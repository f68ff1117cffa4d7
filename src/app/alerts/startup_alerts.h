#pragma once
// The start-up alerts of TGlobalC: when a user enters a module, the lists of what needs
// attention there, each one query shown through its layout in the report preview.
// Each alert decides by itself, from settings, whether it applies and whether it was
// already shown today; the settings cache and a few menu items call them.

#include <QDate>
#include <QString>

#include "core/services/global_state.h"

namespace qor {

class AlertasInicio : public virtual GlobalCState {
public:
    // The supplier-certificate alert was shown in this run.
    bool vimpcp = false;
    // The module the user works in ("CONTABILIDAD", "FACTURACION", "INVENTARIO", "CARTERA",
    // "TESORERIA"); the remissions and batches alerts only run in "INVENTARIO".

    // Pending receivables, due today or earlier (once a day, GREPINICIOMODULO).
    void RepCarPendiente(const QDate& fecha = {});
    // Receivables falling due within the days (once a day, GMOSCUENTACOB).
    void RepResCXC(int dias, const QDate& fecha = {});
    // Payables falling due within the days (once a day, GMOSCUENTAPAGAR); from the menu it
    // shows whatever the once-a-day rule says.
    void RepResCXP(int dias, bool menu, const QDate& fecha = {});
    // Supplier certificates whose export deadline is near (once a run, GEMPRESA_CI).
    void RepExportacionCP();
    // Incoming-remission lines whose return deadline is near (once a day, GDIAALERTADEV).
    void DiasAlertaDev();
    // Items at or near their minimum stock (once a day for each user, GHOLGURAINV).
    void RepHolgInv();
    // Batches about to expire (every entry to the inventory module, GDIAALERTART).
    void DiasAlertArt();
};

// The sales invoices and remissions with their voucher and receivable (once a day, for the
// users with "GINFORMEFVCC" + login name at "S"). A service of the invoicing side.
void RepFVContCart();

}  // namespace qor
