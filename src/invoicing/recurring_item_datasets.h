#pragma once
// The items the automatic invoicing bills again every period: TDatosF.TFacAuto (FACAUTO, the
// items of one third party, detail of TTerceros on TERID) and TDatosF.TFacAutoIn (FACAUTOIN,
// the items of one rental contract). A new row starts as a sale in local currency of
// quantity 1.00 (a contract's: billed to the owner, value 1.00) and is written by the insert
// service; item, cost centre and causation party are typed as codes on the screen
// ("EdArticulo", "Edcentro", "Edtercero"); edits and deletions go through the cache, each
// with its audit line; the screens show the item's code and description while their grid
// is visible.

#include "platform/db/value.h"

namespace qor::data {
class Dataset;
}

namespace qor {

class TDatosF;

void enlazarArticulosFacturacionAutomatica(TDatosF& d);

// The items of the third party current in TTerceros, kept in step with it.
void abrirArticulosTercero();
// The items of one rental contract (the contract screen opens them on its current row).
void abrirArticulosContrato(const db::Value& contratoinmid);

void TFacAutoBeforePost(data::Dataset& ds);
void TFacAutoInBeforePost(data::Dataset& ds);

}  // namespace qor
