#pragma once
// The checks of an item's save, steps 1 to 25 in their fixed order: they read the item
// screen through its owning-screen port, normalise what it holds (numbers without their
// thousands separators, empty amounts as "0"), write the codes and flags into the item row
// and keep aside the branch values that are stored as they were read. The first refusal
// warns, shows its page, focuses its control and stops the save silently; what the steps
// before it wrote stays.
//
//   const ValoresSucursalArticulo v = ItemSaveChecks::revisar(ds, *pantallaDuena(ds));
//   ...store the item (item_store.h) with v

#include <QString>
#include <array>
#include <optional>

namespace qor::data {
class Dataset;
}

namespace qor {

class PantallaDuena;

// The branch values the checks keep aside (the others are the controls' texts).
struct ValoresSucursalArticulo {
    QString fechaAct;                       // the update date, "dd/MM/yyyy"
    std::optional<double> porCosInd;        // EdCosIndFab; nothing when empty
    std::array<std::optional<double>, 5> factor;   // EdFactor1-5; nothing when empty
    std::array<std::optional<double>, 5> divisor;  // EdDivisor1-5; nothing when empty
    double cosInforma = 0;                  // Edcosinforma
    double costoUnit = 0;                   // Edcostounit
};

class ItemSaveChecks {
public:
    static ValoresSucursalArticulo revisar(data::Dataset& ds, PantallaDuena& p);

    // TGlobalI.ValidarArt: true (after its warning and focus) when another item already
    // uses the code of the key field or the bar code of the row, as its code, its bar code
    // or one of its additional bar codes; the item's own row does not count.
    static bool ValidarArt(data::Dataset& ds, PantallaDuena& p);
};

}  // namespace qor
