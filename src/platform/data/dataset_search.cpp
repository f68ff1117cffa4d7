// The view over a dataset's rows: order, filters, master-detail links, Locate and
// bookmarks.

#include <algorithm>

#include "platform/data/dataset.h"
#include "platform/data/value_ops.h"
#include "platform/db/catalog.h"

namespace qor::data {

void Dataset::MasterObserver::datasetChanged(Dataset& master, DatasetChange change, int arg)
{
    switch (change) {
    case DatasetChange::Destroyed:
        detail_.master_.ds = nullptr;
        break;
    case DatasetChange::RowChanged:
        if (arg != master.recNo()) break;
        [[fallthrough]];
    case DatasetChange::Reset:
    case DatasetChange::CurrentChanged:
    case DatasetChange::StateChanged:
    case DatasetChange::FieldChanged:
    case DatasetChange::RowRemoved:
    case DatasetChange::RowInserted:
        detail_.masterChanged();
        break;
    default:
        break;
    }
}

// --- View --------------------------------------------------------------------------------

bool Dataset::acceptRow(int record)
{
    Record& r = records_[std::size_t(record)];
    if (master_.ds && !master_.byParams && master_.hasLast) {
        for (int i = 0; i < master_.detailNames.size(); ++i) {
            auto f = findField(master_.detailNames[i]);
            if (!f) continue;
            const db::Value& mine = r.values[std::size_t(f->index())];
            const db::Value& theirs = master_.lastValues[std::size_t(i)];
            if (mine.isNull() || theirs.isNull() || compareValues(mine, theirs) != 0) return false;
        }
    }
    if (filtered_ && filter_) {
        bool ok = true;
        withRowContext(&r.values, [&] { ok = filter_(*this); });
        return ok;
    }
    return true;
}

void Dataset::rebuildView(bool keepCurrent)
{
    const int cur = keepCurrent ? currentRecord() : -1;
    view_.clear();
    view_.reserve(records_.size());
    for (std::size_t i = 0; i < records_.size(); ++i)
        if (records_[i].alive && (int(i) == editRecord_ || acceptRow(int(i)))) view_.push_back(int(i));
    sortView();
    viewPosValid_ = false;
    const int p = cur >= 0 ? viewPosOf(cur) : -1;
    setPos(p >= 0 ? p : 0);
}

void Dataset::sortView()
{
    if (sortKeys_.empty()) return;
    std::stable_sort(view_.begin(), view_.end(), [&](int a, int b) {
        const db::Row& ra = records_[std::size_t(a)].values;
        const db::Row& rb = records_[std::size_t(b)].values;
        for (const SortKey& k : sortKeys_) {
            const int c = compareValues(ra[std::size_t(k.field)], rb[std::size_t(k.field)], k.ci);
            if (c != 0) return k.desc ? c > 0 : c < 0;
        }
        return false;
    });
}

int Dataset::viewPosOf(int record) const
{
    if (record < 0 || record >= int(records_.size())) return -1;
    if (!viewPosValid_) {
        viewPos_.assign(records_.size(), -1);
        for (std::size_t p = 0; p < view_.size(); ++p) viewPos_[std::size_t(view_[p])] = int(p);
        viewPosValid_ = true;
    }
    return viewPos_[std::size_t(record)];
}

void Dataset::parseSortKeys()
{
    sortKeys_.clear();
    for (const QString& part : splitFieldNames(indexFieldNames_)) {
        QStringList words = part.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        SortKey k{requireField(words.takeFirst()), false, false};
        for (const QString& w : words) {
            if (w.compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0) k.desc = true;
            if (w.compare(QLatin1String("CIS"), Qt::CaseInsensitive) == 0) k.ci = true;
        }
        sortKeys_.push_back(k);
    }
}

void Dataset::setIndexFieldNames(const QString& names)
{
    if (!active()) {
        indexFieldNames_ = names;  // applied when the dataset opens
        return;
    }
    if (!checkBrowseMode()) return;
    const QString previous = indexFieldNames_;
    indexFieldNames_ = names;
    try {
        parseSortKeys();
    } catch (const DataError&) {
        indexFieldNames_ = previous;
        parseSortKeys();
        throw;
    }
    rebuildView(true);
    notify(DatasetChange::Reset);
}

void Dataset::setFilter(FilterEvent accept)
{
    filter_ = std::move(accept);
    if (active() && filtered_ && checkBrowseMode()) {
        rebuildView(true);
        eof_ = bof_ = view_.empty();
        notify(DatasetChange::Reset);
    }
}

void Dataset::setFiltered(bool on)
{
    if (filtered_ == on) return;
    filtered_ = on;
    if (active() && checkBrowseMode()) {
        rebuildView(true);
        eof_ = bof_ = view_.empty();
        notify(DatasetChange::Reset);
    }
}

// --- Locate ------------------------------------------------------------------------------

int Dataset::findRecord(const std::vector<int>& fieldIdx, const std::vector<db::Value>& values,
                        LocateOptions options) const
{
    if (fieldIdx.empty() || fieldIdx.size() != values.size()) return -1;
    for (std::size_t p = 0; p < view_.size(); ++p) {
        const int rec = view_[p];
        const db::Row& row = (rec == editRecord_) ? buffer_ : records_[std::size_t(rec)].values;
        bool all = true;
        for (std::size_t k = 0; all && k < fieldIdx.size(); ++k)
            all = locateMatches(row[std::size_t(fieldIdx[k])], fields_[std::size_t(fieldIdx[k])], values[k],
                                options.caseInsensitive, options.partialKey);
        if (all) return int(p);
    }
    return -1;
}

bool Dataset::locate(const QStringList& names, const std::vector<db::Value>& values, LocateOptions options)
{
    checkActive();
    if (names.size() != int(values.size()))
        throw DataError(QStringLiteral("Locate: %1 campos y %2 valores").arg(names.size()).arg(values.size()));
    if (!checkBrowseMode()) return false;
    fetchAll();
    std::vector<int> idx;
    for (const QString& n : names) idx.push_back(requireField(n));
    const int p = findRecord(idx, values, options);
    if (p < 0) return false;
    scrollTo(p, false, false);
    return true;
}

bool Dataset::locate(const QString& name, const db::Value& value, LocateOptions options)
{
    return locate(QStringList{name}, std::vector<db::Value>{value}, options);
}

std::optional<db::Value> Dataset::lookup(const QStringList& names, const std::vector<db::Value>& values,
                                         const QString& resultField) const
{
    if (!active()) return std::nullopt;
    std::vector<int> idx;
    for (const QString& n : names) idx.push_back(requireField(n));
    const int result = requireField(resultField);
    const int p = findRecord(idx, values, {});
    if (p < 0) return std::nullopt;
    return valueAt(p, result);
}

// --- Keys and bookmarks ------------------------------------------------------------------

QString Dataset::updateTable() const
{
    if (!updateTable_.isEmpty()) return updateTable_.trimmed().toUpper();
    for (const FieldDef& f : fields_)
        if (f.isData() && !f.originTable.isEmpty()) return f.originTable.toUpper();
    return {};
}

QStringList Dataset::keyFields() const
{
    if (!keyFields_.isEmpty()) return splitFieldNames(keyFields_);
    if (!resolvedKeyFields_.isEmpty() || !active() || !connection_ || kind_ == DatasetKind::MemTable)
        return resolvedKeyFields_;
    const QString table = updateTable();
    if (table.isEmpty()) return {};
    QStringList out;
    for (const QString& col : db::Catalog(*connection_).primaryKey(table)) {
        QString found;
        for (const FieldDef& f : fields_)
            if (f.isData() && f.originTable.compare(table, Qt::CaseInsensitive) == 0 &&
                f.originColumn.compare(col, Qt::CaseInsensitive) == 0) {
                found = f.name;
                break;
            }
        if (found.isEmpty()) return {};  // the key is not among the fields
        out << found;
    }
    resolvedKeyFields_ = out;
    return out;
}

std::vector<int> Dataset::keyFieldIndexes() const
{
    std::vector<int> out;
    for (const QString& n : keyFields()) {
        int idx = -1;
        for (std::size_t i = 0; i < fields_.size(); ++i)
            if (fields_[i].name.compare(n, Qt::CaseInsensitive) == 0) idx = int(i);
        if (idx < 0) return {};
        out.push_back(idx);
    }
    return out;
}

db::Row Dataset::keyValues(const db::Row& row) const
{
    db::Row out;
    for (int i : keyFieldIndexes()) out.push_back(row[std::size_t(i)]);
    return out;
}

Bookmark Dataset::bookmark() const
{
    Bookmark b;
    const int rec = state_ == DatasetState::Edit ? editRecord_ : currentRecord();
    if (!active() || rec < 0 || state_ == DatasetState::Insert) return b;
    b.generation = generation_;
    b.record = rec;
    b.key = keyValues(records_[std::size_t(rec)].values);
    return b;
}

Bookmark Dataset::bookmarkAt(int row) const
{
    Bookmark b;
    if (!active() || row < 0 || row >= int(view_.size())) return b;
    b.generation = generation_;
    b.record = view_[std::size_t(row)];
    b.key = keyValues(records_[std::size_t(b.record)].values);
    return b;
}

int Dataset::bookmarkPos(const Bookmark& b) const
{
    if (!active() || b.isNull()) return -1;
    if (b.generation == generation_ && b.record >= 0 && b.record < int(records_.size()) &&
        records_[std::size_t(b.record)].alive)
        return viewPosOf(b.record);
    if (b.key.empty()) return -1;
    return findRecord(keyFieldIndexes(), std::vector<db::Value>(b.key.begin(), b.key.end()), {});
}

bool Dataset::bookmarkValid(const Bookmark& b) const
{
    return bookmarkPos(b) >= 0;
}

bool Dataset::gotoBookmark(const Bookmark& b)
{
    checkActive();
    const int p = bookmarkPos(b);
    if (p < 0) return false;
    scrollTo(p, false, false);
    return true;
}

// --- Master-detail -----------------------------------------------------------------------

void Dataset::setMasterByParams(Dataset& master, const QStringList& masterFields, const QStringList& paramNames)
{
    linkMaster(master, masterFields, paramNames, true);
}

void Dataset::setMasterByFilter(Dataset& master, const QStringList& masterFields, const QStringList& detailFields)
{
    linkMaster(master, masterFields, detailFields, false);
}

void Dataset::linkMaster(Dataset& master, const QStringList& masterFields, const QStringList& names, bool byParams)
{
    detachFromMaster();
    master_ = MasterLink{&master, masterFields, names.isEmpty() ? masterFields : names, byParams, {}, false};
    masterObserver_ = std::make_unique<MasterObserver>(*this);
    master.addObserver(masterObserver_.get());
    if (active()) masterChanged();
}

void Dataset::clearMaster()
{
    detachFromMaster();
    if (active() && checkBrowseMode()) {
        rebuildView(true);
        notify(DatasetChange::Reset);
    }
}

void Dataset::detachFromMaster()
{
    if (master_.ds && masterObserver_) master_.ds->removeObserver(masterObserver_.get());
    master_ = MasterLink{};
    masterObserver_.reset();
}

db::Row Dataset::masterValues() const
{
    db::Row out;
    Dataset* m = master_.ds;
    for (const QString& n : master_.masterFields) {
        if (!m || !m->active() || (m->isEmpty() && m->state() == DatasetState::Browse)) {
            out.emplace_back();
            continue;
        }
        auto f = m->findField(n);
        out.push_back(f ? f->value() : db::Value());
    }
    return out;
}

void Dataset::masterChanged()
{
    if (!active() || !master_.ds) return;
    const db::Row values = masterValues();
    if (master_.hasLast && values == master_.lastValues) return;
    if (!checkBrowseMode()) cancel();
    master_.lastValues = values;
    master_.hasLast = true;
    if (master_.byParams) {
        loadRows();
        ++generation_;
    }
    rebuildView(false);
    setPos(0);
    bof_ = true;
    eof_ = view_.empty();
    notify(DatasetChange::Reset);
    fireAll({&afterScroll});
}

}  // namespace qor::data
