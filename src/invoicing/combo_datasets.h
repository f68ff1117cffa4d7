#pragma once
// The save rules of the combo composition of an item (TDatosF.TComboMat, table COMBOMAT):
// a component is checked (item, size and colour of a size-and-colour component, quantity and
// price), a new one inserted by statement and logged, an edit logged by what changed (the
// quantity compared at 3 decimals) and written, a deletion asked, made at once and logged.
// The combo is the item current in TDatosI.TMaterial. The combo screen owns the dataset:
// the rules read its boxes "EdArticulo", "EdTalla" and "EdColor".

namespace qor::data {
class Dataset;
}

namespace qor {

class TDatosF;

void enlazarCombos(TDatosF& d);
// The components of a combo: "SELECT c.*, m.codigo, m.descrip FROM Combomat c, material m"
// joined on the component, for the combo's MATID.
void abrirCombo(data::Dataset& ds, int matid);

}  // namespace qor
