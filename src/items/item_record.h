#pragma once
// The rules of the item dataset TDatosI::TMaterial: a new item starts with unit factors 1
// and no consumption tax; saving it runs the item save rules (item_store.h); deleting an
// item asks, deletes the MATERIAL row in one transaction (its branch rows, bar codes and
// supplier codes go with it) and refuses an item that documents still name with the
// database's reason. The dataset's own delete never runs: the list is read again instead.

namespace qor::data {
class Dataset;
}

namespace qor {

class TDatosI;

// Binds TMaterial to MATERIAL (key MATID) and its rules to its events.
void enlazarArticulos(TDatosI& d);

void TMaterialNewRecord(data::Dataset& ds);
// "Eliminar Artículo" (Yes/No); Yes deletes in the write transaction, logs
// "Borrar Artículo No. " + code and commits; a refusal rolls back and warns
// "Articulo tiene movimiento " + the database's text + ". No se puede Eliminar!!!". The
// owning screen's refresh ("Refrescar") then runs, or the dataset is read again; the
// client-side delete is always stopped.
void TMaterialBeforeDelete(data::Dataset& ds);

}  // namespace qor
