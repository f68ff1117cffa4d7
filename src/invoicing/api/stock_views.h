#pragma once
// Where an item stands, as the item screen shows it: its stock per warehouse of the current
// branch (TDatosF.TExisBod), the same read from a remote database (TDatosF.TExisBodAnt), and
// its entries, exits and running balance per period over every branch (TDatosF.TTotalesMes)
// and over the current one (TDatosF.TTotalesMesSuc). The figures are the item area's
// (items/api/item_stock_rows.h), loaded as rows that are never written.

#include <optional>

namespace qor::data {
class Dataset;
}

namespace qor {

class StockViews {
public:
    // TArticulos.TotalMes: both totals datasets for the item, of one warehouse or summed over
    // all of them (the branch's dataset only over its rows).
    static void TotalMes(int matid, std::optional<int> bodid);
    // ExisArt: the item's stock in each warehouse of the current branch holding some, with
    // the item's locations there, by the item's rules: the warehouse set, the wholesale
    // divisor, a combo's component, no temporary warehouse, and the warehouse of the last
    // movement with 0 when nothing is found. An error is a warning.
    static void ExisArt(int matid);
    // ExisArtAnt: the same read from the remote database of the settings
    // SIN_SERVIDORSINCRONIZA and SIN_RUTASINCRONIZA (the same warehouse set and wholesale
    // divisor), for the item of that code in the branch of the current branch's code, through
    // a connection of its own opened with the installation's credentials and closed once the
    // rows are read. A database that cannot be reached: "No se puede Conectar a " + server +
    // ":" + path, and nothing is loaded. True when the rows were loaded.
    static bool ExisArtAnt(int matid);

    // The running balance of a totals dataset (its OnCalcFields): COSACCANnn and COSACVALnn,
    // for nn = 00 to 12, the previous period's balance plus the period's entries less its
    // exits (a null counts 0).
    static void calcularSaldos(data::Dataset& ds);
    // Declares the 26 balance fields of a totals dataset.
    static void declararSaldos(data::Dataset& ds);
};

}  // namespace qor
