// Writing a dataset's changes to its table: one INSERT, UPDATE or DELETE per changed row
// with every value bound, run in the update transaction. An UPDATE or DELETE that finds
// no row (another workstation changed or deleted it since it was read) is an error.

#include <algorithm>

#include "platform/data/dataset.h"
#include "platform/db/catalog.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"

namespace qor::data {

struct Dataset::Write {
    QString sql;  // empty: nothing to write (an edit that changed nothing)
    std::vector<db::Value> params;
    std::vector<int> returning;  // fields the RETURNING clause fills, in order
    UpdateKind kind = UpdateKind::Insert;
};

namespace {

const QString kSavepoint = QStringLiteral("QOR_APLICAR");

QString changedByOtherText()
{
    return QStringLiteral("El registro fue modificado o eliminado por otro usuario. "
                          "Refresque los datos antes de editarlo");
}

}  // namespace

std::vector<int> Dataset::writableFields() const
{
    std::vector<int> out;
    const QString table = updateTable();
    if (table.isEmpty()) return out;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        const FieldDef& f = fields_[i];
        if (f.isData() && !f.originColumn.isEmpty() && f.originTable.compare(table, Qt::CaseInsensitive) == 0)
            out.push_back(int(i));
    }
    return out;
}

std::unique_ptr<Dataset::Write> Dataset::buildWrite(const db::Row* oldRow, const db::Row& newRow, UpdateKind kind)
{
    const QString table = updateTable();
    if (table.isEmpty() || !db::Catalog::isPlainIdentifier(table))
        throw DataError(QStringLiteral("%1: no se sabe qué tabla actualizar").arg(name_));
    const std::vector<int> cols = writableFields();
    const std::vector<int> keys = keyFieldIndexes();
    if (keys.empty())
        throw DataError(QStringLiteral("%1: la tabla %2 no tiene campos llave para actualizarla").arg(name_, table));
    auto w = std::make_unique<Write>();
    w->kind = kind;
    auto col = [&](int field) { return db::Catalog::quoted(fields_[std::size_t(field)].originColumn); };
    auto param = [&](const db::Value& v) {
        w->params.push_back(v);
        return QStringLiteral(":P%1").arg(w->params.size());
    };
    const QString qtable = db::Catalog::quoted(table);

    if (kind == UpdateKind::Insert) {
        QStringList names, values, returning;
        for (int c : cols) {
            if (newRow[std::size_t(c)].isNull()) continue;  // defaults and key triggers fill them
            names << col(c);
            values << param(newRow[std::size_t(c)]);
        }
        for (int k : keys)
            if (std::find(cols.begin(), cols.end(), k) != cols.end()) {
                returning << col(k);
                w->returning.push_back(k);
            }
        w->sql = names.isEmpty()
                     ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(qtable)
                     : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(qtable, names.join(QStringLiteral(", ")),
                                                                           values.join(QStringLiteral(", ")));
        if (!returning.isEmpty()) w->sql += QStringLiteral(" RETURNING ") + returning.join(QStringLiteral(", "));
        return w;
    }

    const db::Row& old = *oldRow;
    QStringList sets;
    if (kind == UpdateKind::Modify) {
        for (int c : cols)
            if (newRow[std::size_t(c)] != old[std::size_t(c)])
                sets << QStringLiteral("%1 = %2").arg(col(c), param(newRow[std::size_t(c)]));
        if (sets.isEmpty()) return w;  // nothing changed
    }
    QStringList where;
    for (int k : keys) {
        if (std::find(cols.begin(), cols.end(), k) == cols.end())
            throw DataError(QStringLiteral("%1: el campo llave %2 no es de la tabla %3").arg(name_, fields_[std::size_t(k)].name, table));
        where << (old[std::size_t(k)].isNull() ? QStringLiteral("%1 IS NULL").arg(col(k))
                                               : QStringLiteral("%1 = %2").arg(col(k), param(old[std::size_t(k)])));
    }
    if (updateMode_ != UpdateMode::WhereKeyOnly) {
        for (int c : cols) {
            if (std::find(keys.begin(), keys.end(), c) != keys.end()) continue;
            const FieldType t = fields_[std::size_t(c)].type;
            if (t == FieldType::Memo || t == FieldType::Blob) continue;  // blobs cannot be compared
            const bool changed = newRow[std::size_t(c)] != old[std::size_t(c)];
            if (updateMode_ == UpdateMode::WhereChanged && !(kind == UpdateKind::Modify && changed)) continue;
            where << QStringLiteral("%1 IS NOT DISTINCT FROM %2").arg(col(c), param(old[std::size_t(c)]));
        }
    }
    const QString cond = where.join(QStringLiteral(" AND "));
    if (kind == UpdateKind::Modify)
        w->sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(qtable, sets.join(QStringLiteral(", ")), cond);
    else
        w->sql = QStringLiteral("DELETE FROM %1 WHERE %2").arg(qtable, cond);
    return w;
}

void Dataset::executeWrite(Write& w, db::Transaction& tr, db::Row& newRow)
{
    if (w.sql.isEmpty()) return;
    db::Query q(*connection_, w.sql, &tr);
    for (std::size_t i = 0; i < w.params.size(); ++i) q.bind(QStringLiteral("P%1").arg(i + 1), w.params[i]);
    const qint64 affected = q.exec();
    if (w.kind != UpdateKind::Insert && affected == 0) throw db::DbError(changedByOtherText());
    if (!w.returning.empty() && !q.isEmpty())
        for (std::size_t i = 0; i < w.returning.size(); ++i)
            newRow[std::size_t(w.returning[i])] = coerceToField(q.field(int(i)), fields_[std::size_t(w.returning[i])]);
}

void Dataset::writeDirect(const db::Row* oldRow, db::Row& newRow, UpdateKind kind)
{
    auto w = buildWrite(oldRow, newRow, kind);
    executeWrite(*w, effectiveUpdateTransaction(), newRow);
}

// --- Pending changes ---------------------------------------------------------------------

bool Dataset::updatesPending() const
{
    return changeCount() > 0;
}

int Dataset::changeCount() const
{
    return int(std::count_if(records_.begin(), records_.end(),
                             [](const Record& r) { return r.status != RowStatus::Unchanged; }));
}

RowStatus Dataset::updateStatus() const
{
    const int rec = currentRecord();
    return rec < 0 ? RowStatus::Unchanged : records_[std::size_t(rec)].status;
}

int Dataset::applyUpdates(int maxErrors)
{
    checkActive();
    if (!checkBrowseMode()) return 0;
    if (kind_ == DatasetKind::MemTable) {
        mergeChangeLog();
        return 0;
    }
    std::vector<int> pending;
    for (std::size_t i = 0; i < records_.size(); ++i)
        if (records_[i].status != RowStatus::Unchanged) pending.push_back(int(i));
    if (pending.empty()) return 0;
    std::sort(pending.begin(), pending.end(),
              [&](int a, int b) { return records_[std::size_t(a)].changeSeq < records_[std::size_t(b)].changeSeq; });

    db::Transaction& tr = effectiveUpdateTransaction();
    if (!tr.defaultConnection()) tr.setDefaultConnection(connection_);
    const bool own = !tr.isActive();
    if (own) tr.start();
    else db::Query(*connection_, QStringLiteral("SAVEPOINT ") + kSavepoint, &tr).exec();

    int errors = 0;
    bool aborted = false;
    std::vector<std::pair<int, db::Row>> done;  // record and its values as stored
    try {
        for (int rec : pending) {
            Record& r = records_[std::size_t(rec)];
            const UpdateKind kind = r.status == RowStatus::Inserted   ? UpdateKind::Insert
                                    : r.status == RowStatus::Modified ? UpdateKind::Modify
                                                                      : UpdateKind::Delete;
            for (;;) {
                db::Row stored = r.values;
                try {
                    auto w = buildWrite(r.original ? r.original.get() : &r.values, stored, kind);
                    executeWrite(*w, tr, stored);
                    done.emplace_back(rec, std::move(stored));
                    break;
                } catch (const db::DbError& e) {
                    UpdateAction a = UpdateAction::Fail;
                    if (onUpdateError) withRowContext(&r.values, [&] { a = onUpdateError(*this, e, kind); });
                    if (a == UpdateAction::Retry) continue;
                    if (a == UpdateAction::Applied) done.emplace_back(rec, r.values);
                    if (a == UpdateAction::Fail) ++errors;
                    if (a == UpdateAction::Abort) aborted = true;
                    break;
                }
            }
            if (aborted) break;
        }
    } catch (...) {
        if (own) tr.rollback();
        else db::Query(*connection_, QStringLiteral("ROLLBACK TO SAVEPOINT ") + kSavepoint, &tr).exec();
        throw;
    }

    if (aborted || (maxErrors >= 0 && errors > maxErrors)) {
        if (own) tr.rollback();
        else db::Query(*connection_, QStringLiteral("ROLLBACK TO SAVEPOINT ") + kSavepoint, &tr).exec();
        return std::max(errors, aborted ? 1 : 0);
    }
    if (own) tr.commit();
    else db::Query(*connection_, QStringLiteral("RELEASE SAVEPOINT ") + kSavepoint, &tr).exec();

    for (auto& [rec, stored] : done) {
        Record& r = records_[std::size_t(rec)];
        if (r.status != RowStatus::Deleted) {
            r.values = std::move(stored);
            if (hasCalcFields_) calcFields(r.values);
        }
        r.status = RowStatus::Unchanged;
        r.original.reset();
    }
    notify(DatasetChange::Reset);
    return errors;
}

void Dataset::cancelUpdates()
{
    if (!active()) return;
    if (state_ == DatasetState::Edit || state_ == DatasetState::Insert) cancel();
    bool any = false;
    for (Record& r : records_) {
        if (r.status == RowStatus::Unchanged) continue;
        any = true;
        if (r.status == RowStatus::Inserted) {
            r.alive = false;
        } else {
            if (r.original) r.values = std::move(*r.original);
            r.alive = true;
        }
        r.status = RowStatus::Unchanged;
        r.original.reset();
    }
    if (!any) return;
    rebuildView(true);
    bof_ = eof_ = view_.empty();
    notify(DatasetChange::Reset);
}

void Dataset::mergeChangeLog()
{
    for (Record& r : records_) {
        r.status = RowStatus::Unchanged;
        r.original.reset();
    }
}

}  // namespace qor::data
