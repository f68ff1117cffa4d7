#pragma once
// The services of inventory that the inventory documents of the invoicing data module call
// while they are written: the explosion of a combo item into its components, the total of a
// consumption and whether a transfer is posted. They run inside the caller's transaction,
// so what a document writes is kept or dropped as one.
//
// The explosion is installable: this is its least form (the components of COMBOMAT times the
// quantity, combos of combos followed down, the branch's cost) until the costing service
// installs its own; tests install failing ones.

#include <QString>
#include <functional>

namespace qor::db {
class Transaction;
}

namespace qor {

class InventoryDocuments {
public:
    // A combo item of the document: one DEKARDEX line per component (quantity = the
    // component's quantity times the quantity given, cost = the branch's cost of the
    // component times that quantity), components that are combos themselves exploded in
    // turn. False for an item without components (nothing written). Errors raise db::DbError.
    static bool Ins_ComboConsumo(db::Transaction& tr, qint64 kardexid, int matid, double cantidad, int bodid);
    using Explosion = std::function<bool(db::Transaction&, qint64 kardexid, int matid, double cantidad, int bodid)>;
    // Installs another explosion (nullptr: the least form again).
    static void instalarExplosion(Explosion e);
    // The least form itself.
    static bool explosionBasica(db::Transaction& tr, qint64 kardexid, int matid, double cantidad, int bodid);

    // KARDEX.TOTAL of the consumption := the sum of its lines' PARCOSTO (0 without lines).
    static void CalTotConsumo(db::Transaction& tr, qint64 kardexid);

    // The transfer has TRASLA.FECASENTAD set, read from the database now.
    static bool AsentadoTraslado(qint64 traslaid);
};

}  // namespace qor
