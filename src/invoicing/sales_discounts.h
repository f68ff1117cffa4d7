#pragma once
// Discounts and tips of sales documents (TGlobalF.DctoGeneral, CalDescuento,
// ActDescuentosFerias, calcularPropina):
//  - the general discount typed by the user on every line of an unposted document, limited
//    by the item's list discount or maximum discount when the settings say so;
//  - the special discounts (DESCESP) of the counter sale's lines, the first matching rule in
//    code order;
//  - the fair discounts (DESCFERIAS) switched on and off in the items' branch discounts by
//    their date windows;
//  - the tip of a total.
// The line changes and the revaluation of the document are one unit: a failure keeps every
// line as it was.

#include <QString>

namespace qor {

class SalesDiscounts {
public:
    static void DctoGeneral(const QString& kardexId);
    static void CalDescuento(const QString& kardexId);
    static void ActDescuentosFerias();
    static double calcularPropina(double total);

    // The last general discount reached every line (read by the sales invoice screen).
    static inline bool gAplicades = false;
};

}  // namespace qor
