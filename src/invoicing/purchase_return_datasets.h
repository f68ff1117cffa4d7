#pragma once
// The purchase return ("DC") of TDatosF, goods sent back to a supplier: the header
// TDevCompras, its lines TDDevCompras and its withholding rows TDDevComprasDto. The save
// rules of the header and lines are the purchase-return rules (purchase_rules_hooks.h);
// the data module holds the defaults of a new return and line (priority "9"), the edit
// snapshot, the totals after a header save and the withholding rows (those of the purchase
// invoice, without third party). Its payment forms are TDatosI.TDDevComprasFP.

namespace qor {

class TDatosF;

void enlazarDevolucionCompra(TDatosF& f);

}  // namespace qor
