#pragma once
// Keeping the screens' direct-query datasets open and positioned across a hard commit or
// a rollback, binding datasets to the posting transactions, clearing cached updates and
// giving an in-memory table the structure of a query.

#include <QString>
#include <vector>

#include "platform/data/dataset.h"

namespace qor::db {
class Connection;
class Transaction;
class Query;
}  // namespace qor::db

namespace qor::data {
class DataModule;
}

namespace qor {

// One saved dataset position.
struct TDSBook {
    data::Dataset* DS = nullptr;
    bool vEof = false;
    data::DatasetState vStateDS = data::DatasetState::Inactive;
    data::Bookmark vBookMark;
    bool vActive = false;
};

// One saved transaction binding of a dataset (by component name).
struct TDSState {
    QString DS;
    db::Transaction* Trans = nullptr;
    db::Transaction* Upd = nullptr;
};

class LibBookmarks {
public:
    // The data modules whose datasets every hard commit and rollback keeps positioned.
    static constexpr const char* kModulosCommit[] = {"TDatosFIBC", "TDatosCAux"};

    // Records every open direct-query dataset of the modules, in module and component order.
    void GetBookMarks(const std::vector<data::DataModule*>& modules);
    // Reopens, repositions and restores the edit state of the recorded datasets; a dataset
    // read through the transaction that just ended is read again. Empties DSBook.
    void SetBookMarks();

    // Makes Tr the read and update transaction of every direct-query dataset of COwner (by
    // default the module holding C) that uses C; the previous pair is kept in Saved.
    void SetWriteTranInDataSet(db::Connection& C, db::Transaction& Tr, data::DataModule* COwner = nullptr);
    // Gives Owner's datasets back the transactions recorded in Saved.
    void SetWriteBeforeTranInDataSet(data::DataModule& Owner);

    // Drops pending cached updates and sets the cached-updates mode (closing the dataset
    // when the mode is switched off).
    void LimpiarIBQ(data::Dataset& Q, bool CachedUpdate);
    // Gives VT the column structure of Qry (names, types, sizes; not required), open and empty.
    void CopyFields(data::Dataset& Qry, data::Dataset& VT);
    void CopyFields(db::Query& Qry, data::Dataset& VT);

    std::vector<TDSBook> DSBook;
    std::vector<TDSState> Saved;

protected:
    // Around a hard commit or rollback of Tr (called by the transaction operations).
    void keepPositionsFor(db::Transaction& Tr);
    void restorePositions();

private:
    db::Transaction* ending_ = nullptr;
};

}  // namespace qor
