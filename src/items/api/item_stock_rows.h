#pragma once
// The item's stock views as the item area reckons them (items/item_stock.h), loaded into
// datasets of other areas as local rows that are never written: the stock per warehouse of
// the current branch (ExisArt: the warehouse set, the wholesale divisor, the stock of a
// combo's component, the warehouse of the last movement with 0 when nothing is found, no
// temporary warehouse), the same read from the central database (ExisArtAnt: the same
// warehouse set and divisor), and the entries, exits and running balance per period
// (TotalMes). The item screen shows the very same figures.
//
// Each loader closes the dataset, reads the rows and opens it again on its columns through
// the dataset's own connection (which must be set), so a dataset reloaded twice never keeps
// the rows of the first time.

#include <optional>

namespace qor::data {
class Dataset;
}

namespace qor {

// ExisArt: columns MATID, BODID, CODIGO, NOMBRE, VALOR (numeric, 3 decimals) and UBICACION.
// False after an error, already shown as a warning; the dataset is then left closed.
bool cargarExistenciasBodega(data::Dataset& ds, int matid);
// ExisArtAnt: columns MATID, BODID, CODIGO, NOMBRE and VALOR, of the central database by the
// item's code and the branch's code. False when it could not be reached ("No se puede
// Conectar a " + server + ":" + path) or after another error; the dataset is left closed.
bool cargarExistenciasRemotas(data::Dataset& ds, int matid);
// TotalMes: COENTCANnn, COENTVALnn, COSALCANnn and COSALVALnn for nn = 00 to 12 of the item
// over every branch (todas) and over the current one (sucursal), of one warehouse or summed
// over all of them (one row even when the item has none, every figure 0).
void cargarTotalesMes(data::Dataset& todas, data::Dataset& sucursal, int matid, std::optional<int> bodid);

// The calculated fields COSACCANnn and COSACVALnn of a totals dataset, and their running
// balance on the current row (its OnCalcFields): the previous period's balance plus the
// period's entries less its exits, a null counting 0.
void declararSaldosMes(data::Dataset& ds);
void calcularSaldosMes(data::Dataset& ds);

}  // namespace qor
