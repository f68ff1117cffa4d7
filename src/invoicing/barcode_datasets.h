#pragma once
// The save rules of the barcodes of an item (TDatosF.TDeMatBarra, table DEMATBARRA), the
// item being the one current in TDatosI.TMaterial. A barcode is required and may not be
// another row's, an item's code or an item's main barcode. With size and colour tracking
// (GLOTETALLACOLOR) each barcode names a size and a colour ("EdTalla", "EdColor" on the
// barcode screen), once per item; a barcode whose size and colour moved already (a serial of
// the item, a posted purchase order line) is edited only with permission "092", its size
// and colour boxes greyed out until the save, and never deleted.

#include "invoicing/api/item_companions.h"

namespace qor::data {
class Dataset;
}

namespace qor {

class TDatosF;

void enlazarCodigosBarras(TDatosF& d);

}  // namespace qor
