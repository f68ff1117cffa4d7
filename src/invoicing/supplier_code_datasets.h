#pragma once
// The save rules of the suppliers' codes of an item (TDatosF.TDeMatProv, table DEMATPROV),
// the item being the one current in TDatosI.TMaterial: the supplier is typed as its NIT on
// the supplier-codes screen ("EdProveedor"), any third party being accepted; a new row is
// inserted by statement and logged, an edit applied and logged, a deletion asked, applied
// and logged.

#include "invoicing/api/item_companions.h"

namespace qor::data {
class Dataset;
}

namespace qor {

class TDatosF;

void enlazarCodigosProveedor(TDatosF& d);

}  // namespace qor
