#pragma once
// The item's stock per warehouse of the current branch as the item area reckons it
// (ExistenciasArticulo::ExisArt: the warehouse set, the wholesale divisor, the stock of a
// combo's component, the warehouse of the last movement with 0 when nothing is found, no
// temporary warehouse), added as local rows to a dataset already open on the columns
// MATID, BODID, CODIGO, NOMBRE, VALOR and UBICACION. The rows are never written.

namespace qor::data {
class Dataset;
}

namespace qor {

// False after an error, already shown as a warning; the dataset keeps what it held.
bool agregarExistenciasBodega(data::Dataset& ds, int matid);

}  // namespace qor
