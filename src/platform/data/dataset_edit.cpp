// Editing a dataset's rows: the states Edit and Insert, the edit buffer, post, cancel and
// delete with their events and the silent abort, and direct writes of query datasets.

#include <algorithm>

#include "platform/data/dataset.h"

namespace qor::data {

// --- Editing -----------------------------------------------------------------------------

void Dataset::setState(DatasetState s)
{
    if (state_ == s) return;
    state_ = s;
    notify(DatasetChange::StateChanged);
}

void Dataset::fire(const Event& e)
{
    if (e) e(*this);
}

bool Dataset::fireAll(std::initializer_list<const Event*> events)
{
    try {
        for (const Event* e : events) fire(*e);
    } catch (const Abort&) {
        return false;
    }
    return true;
}

void Dataset::endEdit()
{
    buffer_.clear();
    editRecord_ = -1;
    modified_ = false;
    state_ = DatasetState::Browse;
    notify(DatasetChange::StateChanged);
    notify(DatasetChange::RowChanged, pos_);
}

void Dataset::updateRecord()
{
    if (state_ == DatasetState::Edit || state_ == DatasetState::Insert) notify(DatasetChange::UpdateRecord);
}

bool Dataset::checkBrowseMode()
{
    checkActive();
    if (state_ != DatasetState::Edit && state_ != DatasetState::Insert) return true;
    try {
        updateRecord();
    } catch (const Abort&) {
        return false;
    }
    return modified_ ? post() : cancel();
}

bool Dataset::edit()
{
    checkActive();
    if (state_ == DatasetState::Edit || state_ == DatasetState::Insert) return true;
    if (view_.empty()) return insert();
    if (!fireAll({&beforeEdit})) return false;
    if (state_ != DatasetState::Browse || view_.empty()) return false;
    editRecord_ = currentRecord();
    buffer_ = records_[std::size_t(editRecord_)].values;
    modified_ = false;
    setState(DatasetState::Edit);
    if (!fireAll({&afterEdit})) return false;
    return true;
}

bool Dataset::insert()
{
    checkActive();
    if (!checkBrowseMode()) return false;
    beginNewRow(false);
    return state_ == DatasetState::Insert;
}

bool Dataset::append()
{
    checkActive();
    if (!checkBrowseMode()) return false;
    beginNewRow(true);
    return state_ == DatasetState::Insert;
}

void Dataset::beginNewRow(bool appendRow)
{
    if (!fireAll({&beforeInsert, &beforeScroll})) return;
    Record rec;
    rec.values.assign(fields_.size(), db::Value());
    rec.alive = true;
    records_.push_back(std::move(rec));
    editRecord_ = int(records_.size()) - 1;
    const int at = (appendRow || view_.empty()) ? int(view_.size()) : pos_;
    view_.insert(view_.begin() + at, editRecord_);
    viewPosValid_ = false;
    pos_ = at;
    bof_ = eof_ = false;
    buffer_ = records_.back().values;
    // a detail's new row carries its master's key
    if (master_.ds) {
        const db::Row mv = masterValues();
        for (int i = 0; i < master_.detailNames.size(); ++i)
            if (auto f = findField(master_.detailNames[i]))
                buffer_[std::size_t(f->index())] = coerceToField(mv[std::size_t(i)], f->def());
    }
    state_ = DatasetState::Insert;
    notify(DatasetChange::RowInserted, pos_);
    notify(DatasetChange::StateChanged);
    try {
        fire(onNewRecord);
        if (hasCalcFields_) calcFields(buffer_);
    } catch (const Abort&) {
        modified_ = false;
        cancelInsertRow();
        return;
    }
    modified_ = false;
    notify(DatasetChange::RowChanged, pos_);
    fireAll({&afterInsert, &afterScroll});
}

void Dataset::cancelInsertRow()
{
    records_[std::size_t(editRecord_)].alive = false;
    const int at = viewPosOf(editRecord_);
    if (at >= 0) {
        view_.erase(view_.begin() + at);
        viewPosValid_ = false;
    }
    buffer_.clear();
    editRecord_ = -1;
    modified_ = false;
    setPos(at > 0 ? at - (at >= int(view_.size()) ? 1 : 0) : 0);
    bof_ = eof_ = view_.empty();
    state_ = DatasetState::Browse;
    if (at >= 0) notify(DatasetChange::RowRemoved, at);
    notify(DatasetChange::StateChanged);
    notify(DatasetChange::CurrentChanged, pos_);
}

bool Dataset::post()
{
    checkActive();
    if (state_ != DatasetState::Edit && state_ != DatasetState::Insert) return true;
    try {
        updateRecord();  // a control holding a value that does not fit refuses the post
        fire(beforePost);
    } catch (const Abort&) {
        return false;
    }
    if (state_ != DatasetState::Edit && state_ != DatasetState::Insert) return false;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const FieldDef& f = fields_[i];
        if (f.required && (f.isData() || f.kind == FieldKind::InternalCalc) && buffer_[i].isNull())
            throw DataError(QStringLiteral("El campo %1 debe tener un valor").arg(f.label()));
    }
    const bool inserting = state_ == DatasetState::Insert;
    Record& r = records_[std::size_t(editRecord_)];
    const bool direct = kind_ == DatasetKind::Query && !cachedUpdates_;
    if (inserting) {
        if (direct) writeDirect(nullptr, buffer_, UpdateKind::Insert);  // errors leave the insert open
        r.values = std::move(buffer_);
        if (!direct) markChanged(r, RowStatus::Inserted);
    } else if (modified_) {
        if (direct) writeDirect(&r.values, buffer_, UpdateKind::Modify);
        if (!direct && r.status == RowStatus::Unchanged) r.original = std::make_unique<db::Row>(r.values);
        r.values = std::move(buffer_);
        if (!direct && r.status == RowStatus::Unchanged) markChanged(r, RowStatus::Modified);
    }
    if (hasCalcFields_) calcFields(r.values);
    endEdit();
    if (!fireAll({&afterPost})) return false;
    return true;
}

bool Dataset::cancel()
{
    checkActive();
    if (state_ != DatasetState::Edit && state_ != DatasetState::Insert) return true;
    if (!fireAll({&beforeCancel})) return false;
    if (state_ == DatasetState::Insert) {
        cancelInsertRow();
    } else if (state_ == DatasetState::Edit) {
        endEdit();
    }
    if (!fireAll({&afterCancel})) return false;
    return true;
}

bool Dataset::deleteRecord()
{
    checkActive();
    if (state_ == DatasetState::Insert) return cancel();
    if (view_.empty())
        throw DataError(QStringLiteral("No se puede realizar esta operación en un conjunto de datos vacío"));
    if (!checkBrowseMode()) return false;
    if (!fireAll({&beforeDelete, &beforeScroll})) return false;
    if (view_.empty() || state_ != DatasetState::Browse) return false;
    const int rec = currentRecord();
    Record& r = records_[std::size_t(rec)];
    if (kind_ == DatasetKind::Query && !cachedUpdates_) {
        writeDirect(&r.values, r.values, UpdateKind::Delete);
    } else if (r.status == RowStatus::Inserted) {
        r.status = RowStatus::Unchanged;  // never written: nothing left to apply
    } else {
        markChanged(r, RowStatus::Deleted);
    }
    r.alive = false;
    const int at = pos_;
    view_.erase(view_.begin() + at);
    viewPosValid_ = false;
    setPos(at);
    bof_ = view_.empty() || pos_ == 0;
    eof_ = view_.empty();
    notify(DatasetChange::RowRemoved, at);
    notify(DatasetChange::CurrentChanged, pos_);
    if (!fireAll({&afterDelete, &afterScroll})) return false;
    return true;
}

void Dataset::markChanged(Record& r, RowStatus status)
{
    if (r.status == RowStatus::Unchanged) r.changeSeq = ++changeSeq_;
    if (status == RowStatus::Deleted && !r.original) r.original = std::make_unique<db::Row>(r.values);
    r.status = status;
}

}  // namespace qor::data
