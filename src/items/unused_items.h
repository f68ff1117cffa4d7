#pragma once
// TGlobalI.ElimArtSinMov: deletes, in one set-based statement, every item that nothing
// refers to: no document line, count, price list, serial, sequence, money order or other
// record names it, and no other item's combo holds it (the combo would lose a component).
// The system item (MATID 1) always stays. The item's own rows (its branch values, bar
// codes, supplier codes, locations and combo) go with it by their keys; its stock rows by
// warehouse are deleted in the same transaction.

#include <optional>

namespace qor {

class ArticulosSinMovimiento {
public:
    // Runs the deletion (10 attempts against locks) and shows "El proceso ha finalizado con
    // Exito !!!, Se han eliminado " N " Articulos". A database error, or a lock that outlasts
    // the attempts, is shown instead and nothing is deleted. The number deleted, or nullopt.
    static std::optional<int> ElimArtSinMov();
};

}  // namespace qor
