#pragma once
// The datasets of what hangs on the item current in TDatosI.TMaterial, for the screens that
// show them: its barcodes (TDatosF.TDeMatBarra, rules in invoicing/barcode_datasets.h) and
// its suppliers' codes (TDatosF.TDeMatProv, invoicing/supplier_code_datasets.h). Each call
// reads the item's rows again; the dataset then follows the item.

namespace qor::data {
class Dataset;
}

namespace qor {

void abrirCodigosBarras(data::Dataset& ds);
void abrirCodigosProveedor(data::Dataset& ds);

}  // namespace qor
