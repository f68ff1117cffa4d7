#include "core/lib/lib_bookmarks.h"

#include "platform/data/data_module.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "platform/ui/dialog_service.h"

namespace qor {

using data::Dataset;
using data::DatasetKind;
using data::DatasetState;

namespace {
bool isDirectQuery(const Dataset& ds)
{
    return ds.kind() == DatasetKind::Query;
}

void makeStructure(data::Dataset& VT, const std::vector<data::FieldDef>& defs)
{
    VT.close();
    VT.clearDeclaredFields();
    for (const data::FieldDef& f : defs) {
        data::FieldDef copy;
        copy.name = f.name;
        copy.type = f.type;
        copy.size = f.size;
        VT.addField(copy);
    }
    VT.open();
    VT.emptyDataset();
}
}  // namespace

void LibBookmarks::GetBookMarks(const std::vector<data::DataModule*>& modules)
{
    for (data::DataModule* m : modules) {
        if (!m) continue;
        for (Dataset* ds : m->datasets()) {
            if (!isDirectQuery(*ds) || !ds->active()) continue;
            DSBook.push_back({ds, ds->eof(), ds->state(), ds->bookmark(), ds->active()});
        }
    }
}

void LibBookmarks::SetBookMarks()
{
    for (const TDSBook& e : DSBook) {
        if (!e.DS) continue;
        Dataset& ds = *e.DS;
        ds.disableControls();
        try {
            if (e.vActive && !ds.active()) {
                ds.open();
            } else if (ending_ && ds.active() && ds.state() == DatasetState::Browse && !ds.updatesPending() &&
                       &ds.effectiveTransaction() == ending_) {
                ds.refresh();  // what was read through the ended transaction is read again
            }
            if (e.vStateDS == DatasetState::Insert || !e.vEof) {
                if (!ds.isEmpty() && !e.vBookMark.isNull() && ds.state() == DatasetState::Browse) {
                    try {
                        ds.gotoBookmark(e.vBookMark);
                    } catch (const std::exception& err) {
                        ui::dialogs().message(QStringLiteral("DataSet %1 SetBookMark error1: %2")
                                                  .arg(ds.name(), QString::fromUtf8(err.what())));
                    }
                }
                if (e.vStateDS == DatasetState::Insert && ds.state() != DatasetState::Insert) ds.insert();
                if (e.vStateDS == DatasetState::Edit && ds.state() != DatasetState::Edit) ds.edit();
            }
        } catch (const std::exception& err) {
            ui::dialogs().message(QStringLiteral("Dataset %1 SetBookMark error2: %2")
                                      .arg(ds.name(), QString::fromUtf8(err.what())));
        }
        ds.enableControls();
    }
    DSBook.clear();
}

void LibBookmarks::keepPositionsFor(db::Transaction& Tr)
{
    ending_ = &Tr;
    DSBook.clear();  // a commit attempt that failed left its entries
    std::vector<data::DataModule*> modules;
    for (const char* name : kModulosCommit) modules.push_back(data::DataModule::find(QString::fromLatin1(name)));
    GetBookMarks(modules);
}

void LibBookmarks::restorePositions()
{
    SetBookMarks();
    ending_ = nullptr;
}

void LibBookmarks::SetWriteTranInDataSet(db::Connection& C, db::Transaction& Tr, data::DataModule* COwner)
{
    data::DataModule* owner = COwner ? COwner : data::DataModule::ownerOf(C);
    if (Tr.defaultConnection() != &C) Tr.setDefaultConnection(&C);
    if (!owner) return;
    for (Dataset* ds : owner->datasets()) {
        if (!isDirectQuery(*ds) || ds->connection() != &C) continue;
        const bool known = std::any_of(Saved.begin(), Saved.end(), [&](const TDSState& s) { return s.DS == ds->name(); });
        if (!known) Saved.push_back({ds->name(), ds->transaction(), ds->updateTransaction()});
        if (ds->transaction() != &Tr) ds->setTransaction(&Tr);
        if (ds->updateTransaction() != &Tr) ds->setUpdateTransaction(&Tr);
    }
}

void LibBookmarks::SetWriteBeforeTranInDataSet(data::DataModule& Owner)
{
    for (const TDSState& s : Saved) {
        for (Dataset* ds : Owner.datasets()) {
            if (!isDirectQuery(*ds) || ds->name() != s.DS) continue;
            ds->setTransaction(s.Trans);
            ds->setUpdateTransaction(s.Upd);
            break;
        }
    }
}

void LibBookmarks::LimpiarIBQ(data::Dataset& Q, bool CachedUpdate)
{
    if (Q.active() && Q.cachedUpdates()) Q.cancelUpdates();
    if (!CachedUpdate) Q.close();
    Q.setCachedUpdates(CachedUpdate);
}

void LibBookmarks::CopyFields(data::Dataset& Qry, data::Dataset& VT)
{
    std::vector<data::FieldDef> defs;
    if (Qry.active()) {
        for (int i = 0; i < Qry.fieldCount(); ++i)
            if (Qry.fieldDef(i).isData()) defs.push_back(Qry.fieldDef(i));
    } else if (Qry.connection()) {
        db::Query q(*Qry.connection(), Qry.sql(), &Qry.effectiveTransaction());
        for (const db::Column& c : q.describe())
            defs.push_back(data::FieldDef::fromColumn(c, Qry.kind() == DatasetKind::ClientDataset));
    }
    makeStructure(VT, defs);
}

void LibBookmarks::CopyFields(db::Query& Qry, data::Dataset& VT)
{
    std::vector<data::FieldDef> defs;
    const std::vector<db::Column> cols = Qry.isOpen() ? Qry.columns() : Qry.describe();
    for (const db::Column& c : cols) defs.push_back(data::FieldDef::fromColumn(c, false));
    makeStructure(VT, defs);
}

}  // namespace qor
