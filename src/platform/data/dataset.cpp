#include "platform/data/dataset.h"

#include <algorithm>

#include "platform/data/value_ops.h"
#include "platform/db/catalog.h"
#include "platform/db/connection.h"
#include "platform/db/named_params.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

namespace qor::data {

namespace {
const db::Value kNull;
}

Dataset::Dataset(DatasetKind kind, QString name) : kind_(kind), name_(std::move(name)) {}

Dataset::Dataset(DatasetKind kind, db::Connection& connection, const QString& sql, QString name)
    : kind_(kind), name_(std::move(name)), connection_(&connection), sql_(sql)
{
}

Dataset::~Dataset()
{
    detachFromMaster();
    for (DatasetObserver* o : std::vector<DatasetObserver*>(observers_))
        o->datasetChanged(*this, DatasetChange::Destroyed, -1);
}

// --- Source ------------------------------------------------------------------------------

void Dataset::setConnection(db::Connection* c)
{
    if (c == connection_) return;
    close();
    connection_ = c;
    resolvedKeyFields_.clear();
}

db::Transaction& Dataset::effectiveTransaction() const
{
    if (transaction_) return *transaction_;
    if (!connection_) throw DataError(QStringLiteral("El conjunto de datos %1 no tiene conexión").arg(name_));
    return connection_->workTransaction();
}

db::Transaction& Dataset::effectiveUpdateTransaction() const
{
    return updateTransaction_ ? *updateTransaction_ : effectiveTransaction();
}

void Dataset::setSql(const QString& sql)
{
    close();
    sql_ = sql;
    resolvedKeyFields_.clear();
}

QStringList Dataset::paramNames() const
{
    QStringList out;
    for (const QString& n : db::parseNamedParams(sql_).names)
        if (!n.isEmpty() && !out.contains(n)) out << n;
    return out;
}

Dataset& Dataset::bind(const QString& name, const db::Value& v)
{
    const QString key = name.toUpper();
    for (auto& [n, val] : params_)
        if (n == key) {
            val = v;
            return *this;
        }
    params_.emplace_back(key, v);
    return *this;
}

db::Value Dataset::param(const QString& name) const
{
    const QString key = name.toUpper();
    for (const auto& [n, val] : params_)
        if (n == key) return val;
    return {};
}

void Dataset::setCachedUpdates(bool on)
{
    if (!on && updatesPending())
        throw DataError(QStringLiteral("El conjunto de datos %1 tiene cambios pendientes").arg(name_));
    cachedUpdates_ = on;
}

// --- Fields ------------------------------------------------------------------------------

FieldDef& Dataset::addField(const FieldDef& def)
{
    if (active()) throw DataError(QStringLiteral("Los campos se declaran con el conjunto de datos cerrado"));
    declared_.push_back(def);
    return declared_.back();
}

void Dataset::clearDeclaredFields()
{
    close();
    declared_.clear();
}

std::optional<Field> Dataset::findField(const QString& name)
{
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i].name.compare(name, Qt::CaseInsensitive) == 0) return Field(*this, int(i));
    return std::nullopt;
}

int Dataset::requireField(const QString& name) const
{
    const int i = fieldIndex(name);
    if (i < 0)
        throw DataError(QStringLiteral("%1: Campo '%2' no encontrado")
                            .arg(name_.isEmpty() ? QStringLiteral("Conjunto de datos") : name_, name));
    return i;
}

Field Dataset::field(const QString& name)
{
    return Field(*this, requireField(name));
}

Field Dataset::field(int index)
{
    if (index < 0 || index >= int(fields_.size()))
        throw DataError(QStringLiteral("%1: campo %2 fuera de rango").arg(name_).arg(index));
    return Field(*this, index);
}

db::Row* Dataset::activeRow()
{
    return const_cast<db::Row*>(std::as_const(*this).activeRow());
}

const db::Row* Dataset::activeRow() const
{
    if (context_) return context_;
    if (state_ == DatasetState::Edit || state_ == DatasetState::Insert) return &buffer_;
    if (view_.empty()) return nullptr;
    return &records_[std::size_t(view_[std::size_t(pos_)])].values;
}

const db::Value& Dataset::currentValue(int index) const
{
    const db::Row* row = activeRow();
    if (!row || index < 0 || index >= int(row->size())) return kNull;
    return (*row)[std::size_t(index)];
}

db::Value::Type Dataset::fieldType(int index) const
{
    return fields_[std::size_t(index)].valueType();
}

db::Value Dataset::value(int index) const
{
    return currentValue(index);
}

const db::Value& Dataset::valueAt(int row, int index) const
{
    if (row < 0 || row >= int(view_.size())) return kNull;
    const int rec = view_[std::size_t(row)];
    const db::Row& r = (rec == editRecord_ && editRecord_ >= 0) ? buffer_ : records_[std::size_t(rec)].values;
    return index >= 0 && index < int(r.size()) ? r[std::size_t(index)] : kNull;
}

db::Value Dataset::oldValue(int index) const
{
    if (context_) return currentValue(index);
    if (state_ == DatasetState::Insert) return {};
    const int rec = state_ == DatasetState::Edit ? editRecord_ : currentRecord();
    if (rec < 0) return {};
    const Record& r = records_[std::size_t(rec)];
    const db::Row& row = r.original ? *r.original : r.values;
    return index >= 0 && index < int(row.size()) ? row[std::size_t(index)] : db::Value();
}

void Dataset::setFieldValue(int index, const db::Value& v)
{
    const FieldDef& f = fields_[std::size_t(index)];
    if (context_) {
        if (f.isData())
            throw DataError(QStringLiteral("El campo %1 no se puede modificar mientras se calculan los campos").arg(f.name));
        (*context_)[std::size_t(index)] = coerceToField(v, f);
        return;
    }
    checkActive();
    if (state_ != DatasetState::Edit && state_ != DatasetState::Insert)
        throw DataError(QStringLiteral("%1: el conjunto de datos no está en modo de edición o inserción")
                            .arg(name_.isEmpty() ? QStringLiteral("Error") : name_));
    if (f.readOnly) throw DataError(QStringLiteral("El campo %1 no se puede modificar").arg(f.name));
    if (f.kind == FieldKind::Lookup)
        throw DataError(QStringLiteral("El campo %1 se busca en otra tabla y no se puede modificar").arg(f.name));
    buffer_[std::size_t(index)] = coerceToField(v, f);
    modified_ = true;
    if (f.isData() && hasCalcFields_) calcFields(buffer_);
    notify(DatasetChange::FieldChanged, index);
}

// --- Open and close ----------------------------------------------------------------------

void Dataset::buildFields(const std::vector<db::Column>& columns, std::vector<int>& columnOfField)
{
    fields_.clear();
    columnOfField.clear();
    const bool clientTs = kind_ == DatasetKind::ClientDataset;
    const bool declaredData =
        std::any_of(declared_.begin(), declared_.end(), [](const FieldDef& d) { return d.isData(); });
    auto columnIndex = [&](const QString& name) {
        for (std::size_t c = 0; c < columns.size(); ++c)
            if (columns[c].name.compare(name, Qt::CaseInsensitive) == 0) return int(c);
        return -1;
    };
    auto fromDeclared = [&](const FieldDef& d, int col) {
        if (col < 0) return d;
        FieldDef f = FieldDef::fromColumn(columns[std::size_t(col)], clientTs);
        f.name = d.name;
        f.required = d.required;
        f.readOnly = d.readOnly;
        f.visible = d.visible;
        f.displayLabel = d.displayLabel;
        f.displayFormat = d.displayFormat;
        f.editMask = d.editMask;
        f.displayWidth = d.displayWidth;
        return f;
    };
    if (declaredData && kind_ != DatasetKind::MemTable) {
        for (const FieldDef& d : declared_) {
            int col = -1;
            if (d.isData()) {
                col = columnIndex(d.name);
                if (col < 0) throw DataError(QStringLiteral("%1: Campo '%2' no encontrado").arg(name_, d.name));
            }
            fields_.push_back(fromDeclared(d, col));
            columnOfField.push_back(col);
        }
    } else {
        for (std::size_t c = 0; c < columns.size(); ++c) {
            fields_.push_back(FieldDef::fromColumn(columns[c], clientTs));
            columnOfField.push_back(int(c));
        }
        for (const FieldDef& d : declared_) {
            if (d.isData() && kind_ != DatasetKind::MemTable) continue;
            fields_.push_back(d);
            columnOfField.push_back(-1);
        }
    }
    hasCalcFields_ = std::any_of(fields_.begin(), fields_.end(), [](const FieldDef& f) { return !f.isData(); });
}

void Dataset::loadRows(int minimum)
{
    records_.clear();
    viewPosValid_ = false;
    resolvedKeyFields_.clear();
    moreRows_ = false;
    fetchedRows_ = 0;
    if (kind_ == DatasetKind::MemTable) {
        buildFields({}, columnOfField_);
        return;
    }
    // a packet at a time only for a dataset that reads its statement on its own
    const int limit = packetRecords_ > 0 && !master_.ds ? std::max(packetRecords_, minimum) : -1;
    std::vector<db::Row> rows = readRows(0, limit);
    buildFields(columns_, columnOfField_);
    appendRows(std::move(rows), limit);
}

std::vector<db::Row> Dataset::readRows(int skip, int limit)
{
    if (!connection_) throw DataError(QStringLiteral("El conjunto de datos %1 no tiene conexión").arg(name_));
    // a bare table name opens the whole table
    const QString text = db::Catalog::isPlainIdentifier(sql_.trimmed())
                             ? QStringLiteral("SELECT * FROM ") + db::Catalog(*connection_).checkedTable(sql_)
                             : sql_;
    db::Query q(*connection_, text, &effectiveTransaction());
    for (const auto& [n, v] : params_)
        if (q.hasParam(n)) q.bind(n, v);
    if (master_.ds && master_.byParams) {
        const db::Row values = masterValues();
        for (int i = 0; i < master_.detailNames.size(); ++i)
            if (q.hasParam(master_.detailNames[i])) q.bind(master_.detailNames[i], values[std::size_t(i)]);
        master_.lastValues = values;
        master_.hasLast = true;
    }
    std::vector<db::Row> rows;
    if (limit < 0) {
        q.open();
        columns_ = q.columns();
        return q.takeRows();
    }
    int seen = 0;
    q.forEach([&](const db::Row& r) {
        if (seen++ < skip) return true;
        rows.push_back(r);
        return int(rows.size()) < limit;
    });
    columns_ = q.columns();
    return rows;
}

void Dataset::appendRows(std::vector<db::Row>&& rows, int limit)
{
    moreRows_ = limit > 0 && int(rows.size()) >= limit;
    fetchedRows_ += int(rows.size());
    const std::vector<int>& columnOfField = columnOfField_;
    bool identity = columnOfField.size() == columns_.size();
    for (std::size_t i = 0; identity && i < columnOfField.size(); ++i) identity = columnOfField[i] == int(i);
    const std::size_t from = records_.size();
    records_.resize(from + rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        Record& rec = records_[from + r];
        if (identity) {
            rec.values = std::move(rows[r]);
        } else {
            rec.values.resize(fields_.size());
            for (std::size_t f = 0; f < fields_.size(); ++f)
                if (columnOfField[f] >= 0) rec.values[f] = std::move(rows[r][std::size_t(columnOfField[f])]);
        }
    }
    if (hasCalcFields_)
        for (std::size_t r = from; r < records_.size(); ++r) calcFields(records_[r].values);
}

bool Dataset::fetchMore()
{
    if (!moreRows_ || state_ != DatasetState::Browse) return false;
    appendRows(readRows(fetchedRows_, packetRecords_), packetRecords_);
    viewPosValid_ = false;
    rebuildView(true);
    notify(DatasetChange::Reset);
    return true;
}

void Dataset::fetchAll()
{
    while (fetchMore()) {
    }
}

void Dataset::open()
{
    if (active()) return;
    if (!fireAll({&beforeOpen})) return;
    loadRows();
    ++generation_;
    parseSortKeys();
    state_ = DatasetState::Browse;
    if (master_.ds && !master_.byParams) {
        master_.lastValues = masterValues();
        master_.hasLast = true;
    }
    rebuildView(false);
    setPos(0);
    bof_ = true;
    eof_ = view_.empty();
    notify(DatasetChange::StateChanged);
    notify(DatasetChange::Reset);
    fireAll({&afterOpen, &afterScroll});
}

void Dataset::close()
{
    if (!active()) return;
    if (!fireAll({&beforeClose})) return;
    buffer_.clear();
    editRecord_ = -1;
    modified_ = false;
    records_.clear();
    view_.clear();
    fields_.clear();
    viewPosValid_ = false;
    ++generation_;
    pos_ = 0;
    bof_ = eof_ = true;
    master_.hasLast = false;
    state_ = DatasetState::Inactive;
    notify(DatasetChange::StateChanged);
    notify(DatasetChange::Reset);
    fireAll({&afterClose});
}

void Dataset::refresh()
{
    checkActive();
    if (!checkBrowseMode()) return;
    if (!fireAll({&beforeRefresh})) return;
    if (kind_ != DatasetKind::MemTable) {
        if (updatesPending())
            throw DataError(QStringLiteral("%1: aplique o cancele los cambios pendientes antes de refrescar").arg(name_));
        const Bookmark here = bookmark();
        const int oldPos = pos_;
        loadRows(fetchedRows_);
        ++generation_;
        rebuildView(false);
        const int p = bookmarkPos(here);  // the same row, found by its key
        setPos(p >= 0 ? p : oldPos);
        bof_ = view_.empty() || pos_ == 0;
        eof_ = view_.empty();
        notify(DatasetChange::Reset);
    }
    fireAll({&afterRefresh});
}

void Dataset::emptyDataset()
{
    checkActive();
    if (state_ != DatasetState::Browse) cancel();
    records_.clear();
    view_.clear();
    viewPosValid_ = false;
    ++generation_;
    setPos(0);
    bof_ = eof_ = true;
    notify(DatasetChange::Reset);
}

// --- Cursor ------------------------------------------------------------------------------

void Dataset::checkActive() const
{
    if (!active())
        throw DataError(QStringLiteral("%1: no se puede realizar esta operación en un conjunto de datos cerrado")
                            .arg(name_.isEmpty() ? QStringLiteral("Error") : name_));
}

int Dataset::currentRecord() const
{
    if (view_.empty()) return -1;
    return view_[std::size_t(pos_)];
}

void Dataset::setPos(int pos)
{
    pos_ = view_.empty() ? 0 : std::clamp(pos, 0, int(view_.size()) - 1);
}

void Dataset::scrollTo(int pos, bool bof, bool eof)
{
    checkActive();
    if (!checkBrowseMode()) return;
    if (!fireAll({&beforeScroll})) return;
    setPos(pos);
    bof_ = bof || view_.empty();
    eof_ = eof || view_.empty();
    notify(DatasetChange::CurrentChanged, pos_);
    fireAll({&afterScroll});
}

void Dataset::first()
{
    scrollTo(0, true, false);
}

void Dataset::last()
{
    fetchAll();
    scrollTo(int(view_.size()) - 1, false, true);
}

void Dataset::next()
{
    checkActive();
    if (state_ != DatasetState::Browse && !checkBrowseMode()) return;
    if (!view_.empty() && pos_ >= int(view_.size()) - 1) fetchMore();  // the next packet, when there is one
    if (view_.empty() || pos_ >= int(view_.size()) - 1) {
        eof_ = true;
        bof_ = view_.empty();
        return;
    }
    scrollTo(pos_ + 1, false, false);
}

void Dataset::prior()
{
    checkActive();
    if (state_ != DatasetState::Browse && !checkBrowseMode()) return;
    if (view_.empty() || pos_ == 0) {
        bof_ = true;
        eof_ = view_.empty();
        return;
    }
    scrollTo(pos_ - 1, false, false);
}

int Dataset::moveBy(int distance)
{
    checkActive();
    const int from = pos_;
    const int target = pos_ + distance;
    if (view_.empty()) {
        bof_ = eof_ = true;
        return 0;
    }
    scrollTo(target, target < 0, target >= int(view_.size()));
    return pos_ - from;
}

void Dataset::moveTo(int row)
{
    checkActive();
    scrollTo(row, false, row >= int(view_.size()));
}

// --- Calculated fields and notifications ------------------------------------------------

void Dataset::withRowContext(db::Row* row, const std::function<void()>& fn)
{
    db::Row* saved = context_;
    context_ = row;
    try {
        fn();
    } catch (...) {
        context_ = saved;
        throw;
    }
    context_ = saved;
}

void Dataset::calcFields(db::Row& row)
{
    if (!hasCalcFields_) return;
    withRowContext(&row, [&] {
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            const FieldDef& f = fields_[i];
            if (f.kind == FieldKind::Calculated || f.kind == FieldKind::InternalCalc) {
                row[i] = db::Value();
            } else if (f.kind == FieldKind::Lookup && f.lookupDataset && f.lookupDataset->active()) {
                const QStringList keys = splitFieldNames(f.keyFields);
                std::vector<db::Value> values;
                for (const QString& k : keys) {
                    auto kf = findField(k);
                    values.push_back(kf ? row[std::size_t(kf->index())] : db::Value());
                }
                row[i] = f.lookupDataset->lookup(splitFieldNames(f.lookupKeyFields), values, f.lookupResultField)
                             .value_or(db::Value());
            }
        }
        fireAll({&onCalcFields});
    });
}

void Dataset::enableControls()
{
    if (controlsDisabled_ == 0) return;
    if (--controlsDisabled_ == 0) notify(DatasetChange::Reset);
}

void Dataset::addObserver(DatasetObserver* o)
{
    if (std::find(observers_.begin(), observers_.end(), o) == observers_.end()) observers_.push_back(o);
}

void Dataset::removeObserver(DatasetObserver* o)
{
    observers_.erase(std::remove(observers_.begin(), observers_.end(), o), observers_.end());
}

void Dataset::notify(DatasetChange change, int arg)
{
    if (controlsDisabled_ > 0) return;
    for (DatasetObserver* o : std::vector<DatasetObserver*>(observers_))
        if (std::find(observers_.begin(), observers_.end(), o) != observers_.end())
            o->datasetChanged(*this, change, arg);
}

}  // namespace qor::data
