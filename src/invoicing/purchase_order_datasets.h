#pragma once
// The purchase order ("PC") of TDatosF: the header TPedCompras and its lines TDPedCompras.
// The header follows the purchase invoice's (purchase_invoice_datasets.h) with its own
// period rule (period "00" takes any date and keeps "00"), no area, no due-date order and
// the reference order kept in KARDEXSELF.PEDIDO; the lines check article, warehouse, unit,
// price, quantity, VAT rate, maximum stock, size and colour, and their one source (a posted
// sales order of the same supplier, or a requisition) with its pending balance, and are
// stored with their DEKARDEXSELF row in one unit under the key the insert gives them.
//
// The purchase order screen owns the datasets: the rules read its boxes and run its
// refreshes ("Act_MPedCompraLookup", "Act_DPedCompraLookup").

#include <QString>

namespace qor::data {
class Dataset;
}

namespace qor {

class TDatosF;

void enlazarPedidoCompra(TDatosF& f);

// What the lines of purchase orders and quotations check first: the article typed (it
// exists and is active in the branch; MATID written), the warehouse (it exists and belongs
// to the branch; BODID written), the larger unit's factor, a filled price and a filled
// quantity above 0. The article's code.
QString validarArticuloPedido(data::Dataset& ds);
// The warehouse typed exists and belongs to the branch; BODID written.
void validarBodega(data::Dataset& ds);
// The VAT rate typed has a TIPOIVA row.
void validarTasaIva(data::Dataset& ds);

}  // namespace qor
