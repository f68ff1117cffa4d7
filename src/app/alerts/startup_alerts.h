#pragma once
// The start-up alerts: when a user enters a module, the lists of what needs
// attention there, each one query shown through its layout in the report preview.
// Each alert decides by itself, from settings, whether it applies and whether it was
// already shown today; the settings cache and a few menu items call them.

#include <QDate>
#include <QString>

namespace qor {

class AlertasInicio {
public:
    // The module the user works in ("CONTABILIDAD", "FACTURACION", "INVENTARIO", "CARTERA",
    // "TESORERIA"); the remissions and batches alerts only run in "INVENTARIO".

    // Pending receivables, due today or earlier (once a day, GREPINICIOMODULO).
    static void RepCarPendiente(const QDate& fecha = {});
    // Receivables falling due within the days (once a day, GMOSCUENTACOB).
    static void RepResCXC(int dias, const QDate& fecha = {});
    // Payables falling due within the days (once a day, GMOSCUENTAPAGAR); from the menu it
    // shows whatever the once-a-day rule says.
    static void RepResCXP(int dias, bool menu, const QDate& fecha = {});
    // Supplier certificates whose export deadline is near (once a run, GEMPRESA_CI).
    static void RepExportacionCP();
    // Incoming-remission lines whose return deadline is near (once a day, GDIAALERTADEV).
    static void DiasAlertaDev();
    // Items at or near their minimum stock (once a day for each user, GHOLGURAINV).
    static void RepHolgInv();
    // Batches about to expire (every entry to the inventory module, GDIAALERTART).
    static void DiasAlertArt();
};

// The sales invoices and remissions with their voucher and receivable (once a day, for the
// users with "GINFORMEFVCC" + login name at "S"). A service of the invoicing side.
void RepFVContCart();

}  // namespace qor
