#pragma once
// The save rules of the components of a combo item on one document line (TDatosF.TPresuCombo,
// table DEKDXCOMBO): a component is checked (item and quantity), a new one inserted by
// statement and logged, an edit logged by what changed (the quantity compared at 3 decimals)
// and written, a deletion asked, made at once and logged. The audit texts name the combo item
// (TDatosF.gcodcombo) and the document (TDatosF.gdocpresucombo) the screen's caller leaves.
// The combo-line screen owns the dataset: the rules read its box "EdArticulo".

namespace qor::data {
class Dataset;
}

namespace qor {

class TDatosF;

void enlazarPresuCombo(TDatosF& d);
// The components of one document line: "SELECT c.*, m.codigo, m.descrip FROM dekdxcombo c,
// material m" joined on the component, for the line's DEKARDEXID; a new row takes that line.
void abrirPresuCombo(data::Dataset& ds, int dekardexid);

}  // namespace qor
