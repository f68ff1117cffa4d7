#pragma once
// The purchase quotation ("TC") of TDatosF, a supplier's price offer: the header
// TCotizaCompra and its lines TDCotizaCompra. The header follows the purchase invoice's
// (purchase_invoice_datasets.h) with centre and area always 1, a cash quotation on bank 1
// and change lines read from the row's old values; its calculated totals show while its
// screen is visible. The lines follow the purchase order's (purchase_order_datasets.h)
// without sources, sizes or colours, and run the user-script event of the line.
//
// The purchase quotation screen owns the datasets: the rules read its boxes and run its
// refreshes ("Act_MCotizacionLookup", "Act_DCotizacionLookup").

namespace qor {

class TDatosF;

void enlazarCotizacionCompra(TDatosF& f);

}  // namespace qor
