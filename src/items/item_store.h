#pragma once
// Storing an item once its checks passed (item_save_checks.h), and the item dataset's
// rules around it:
//
//  - a new item, its MATERIALSUC row in every branch (the same values, stock 0) and its
//    zero SALMATERIAL rows (none for a service item, group "00...") are written in one
//    transaction; a failure leaves nothing and shows the database's error. The client
//    insert is then dropped and the list shows the new item;
//  - an edited item's branch row of the current branch is updated (inserted when it has
//    none) in the dataset's update transaction, where the item row is applied after the
//    post: both are stored or neither. The change log (item_change_log.h) and
//    "Editar Artículo No. " are written once it is committed;
//  - the user script "EDIT_ARTADIC" runs after either.

namespace qor::data {
class Dataset;
}
namespace qor::db {
class Transaction;
}

namespace qor {

// TDatosF.TMaterialBeforeEdit: keeps the values before the edit for the change log.
void TMaterialBeforeEdit(data::Dataset& ds);
// TDatosFAuxInv.TMaterialBeforePost: the checks and the storing.
void TMaterialBeforePost(data::Dataset& ds);
// TDatosF.TMaterialAfterPost: applies the edited item row with its branch row, logs and
// runs the script.
void TMaterialAfterPost(data::Dataset& ds);

// TGlobalF.CrearMatBod: the item's SALMATERIAL rows in the branch, one per warehouse, with
// stock and every period movement 0, in tr; nothing when there are more than 10
// warehouses. A database error reaches the caller.
void CrearMatBod(db::Transaction& tr, int matid, int sucid);

}  // namespace qor
