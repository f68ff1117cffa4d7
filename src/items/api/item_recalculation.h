#pragma once
// TGlobalF.recalcularArticulo: recalculates an item's stock and moving average cost in a
// branch from its documents, inside the transaction TGlobalC.IBCTD that the caller holds
// open; true when it succeeded, and TGlobalC.gerror set when it wrote warnings (which it
// shows itself). The kardex posting installs it; until then the item tools that need it
// say that the recalculation is not in this version and change nothing.

#include <QString>
#include <functional>

namespace qor {

using RecalculoArticulo = std::function<bool(const QString& matid, int sucid, bool mostrarExito)>;

// The installed recalculation (empty: none).
RecalculoArticulo& recalcularArticulo();

}  // namespace qor
