#pragma once
// The save rules of the combo composition of an item (TDatosF.TComboMat, table COMBOMAT):
// a component is checked (item, size and colour of a size-and-colour component, quantity and
// price), a new one inserted by statement and logged, an edit logged by what changed (the
// quantity compared at 3 decimals) and written, a deletion asked, made at once and logged.
// The combo is the item current in TDatosI.TMaterial. The combo screen owns the dataset:
// the rules read its boxes "EdArticulo", "EdTalla" and "EdColor".

#include <QString>
#include <functional>

#include "invoicing/inventory_document_rules.h"

namespace qor::data {
class Dataset;
}

namespace qor {

class TDatosF;

void enlazarCombos(TDatosF& d);
// The components of a combo: "SELECT c.*, m.codigo, m.descrip FROM Combomat c, material m"
// joined on the component, for the combo's MATID.
void abrirCombo(data::Dataset& ds, int matid);

// What the combo composition and the components of a combo line share:
// The component's quantity (CANTIDAD) at 3 decimals, as its edits are compared.
double cantidad3(data::Dataset& ds);
// The code of the item whose id the row holds in that column (the combo's or a component's).
QString codigoArticulo(data::Dataset& ds, const QString& campo);
// The component typed in the screen's box "EdArticulo", refused when empty ("Debe digitar
// el código del artículo") or unknown ("El código del artículo " + code + " no existe").
inventario::Codigo componenteTecleado(data::Dataset& ds, const QString& campoLlave);
// A new component inserted by statement (its key read back into llave), logged, the list
// read again on it and the screen's lookups refreshed; the dataset's own post stops.
void insertarComponente(data::Dataset& ds, const QString& llave, const QString& auditoria);
// The question "Eliminar Artículo del Combo"; on Yes the row deleted by its key at once
// (retried on a lock), logged, and the list read again; the dataset's own delete stops.
void borrarComponente(data::Dataset& ds, const QString& tabla, const QString& llave,
                      const std::function<QString()>& auditoria);

}  // namespace qor
