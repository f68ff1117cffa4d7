#pragma once
// A dataset: rows with named fields held in memory, a cursor over them, an edit buffer
// with the states Inactive/Browse/Edit/Insert, the events of the business rules, and the
// writing of changes to a table. One class serves the three kinds the system uses:
//
//  - ClientDataset: rows read from a statement; posts stay in memory as pending changes
//    until applyUpdates() writes them to the table inside the caller's transaction.
//  - Query (direct query): a statement with parameters on a connection and transaction;
//    each post is written at once, or kept as pending changes with setCachedUpdates(true).
//  - MemTable: the structure of a query, filled locally, never written anywhere.
//
//   QueryDataset zonas(conn, "SELECT * FROM ZONAS");
//   zonas.beforePost = [](Dataset& d) {
//       if (d.field("CODIGO").asString().trimmed().isEmpty()) {
//           dialogs().warning("Debe digitar el código");
//           silentAbort();   // the post is cancelled, the row stays in edit
//       }
//   };
//   zonas.open();
//   if (zonas.locate({"CODIGO"}, {"01"}, {.caseInsensitive = true})) {
//       zonas.edit();
//       zonas.field("NOMBRE").setValue("Norte");
//       zonas.post();
//   }
//
// Operations that a before-event may refuse (edit, insert, append, post, cancel,
// deleteRecord) return false when a silent abort cut them short; database errors and
// DataError reach the caller. Bookmarks survive sorting, filtering and refreshes.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/data/abort.h"
#include "platform/data/field.h"
#include "platform/data/record_source.h"
#include "platform/db/row.h"

namespace qor::db {
class Connection;
class Transaction;
class DbError;
class Query;
}  // namespace qor::db

namespace qor::data {

enum class DatasetKind { ClientDataset, Query, MemTable };
enum class DatasetState { Inactive, Browse, Edit, Insert };
enum class UpdateKind { Insert, Modify, Delete };
enum class RowStatus { Unchanged, Modified, Inserted, Deleted };
// How a refused pending change is handled (OnUpdateError's answer).
enum class UpdateAction {
    Fail,     // counts as an error; the change stays pending
    Abort,    // stops applying; every change stays pending
    Skip,     // leaves this change pending and goes on, not counted as an error
    Retry,    // tries the same change again
    Applied,  // the handler wrote it itself: treat it as applied
};
// Which columns identify the row an UPDATE or DELETE changes: the key alone, the key and
// the changed columns as they were read, or the key and every column as read (a row
// changed by another workstation is then found changed and refused).
enum class UpdateMode { WhereKeyOnly, WhereChanged, WhereAll };

struct LocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false;
};

// A saved position. It stays valid while the row exists, across sorts, filters and
// refreshes (after a refresh it finds the row again by its key fields).
struct Bookmark {
    quint64 generation = 0;
    int record = -1;
    db::Row key;
    bool isNull() const { return record < 0 && key.empty(); }
};

// What a dataset tells the controls and datasets linked to it.
enum class DatasetChange {
    Reset,           // rows, order or fields changed: read everything again
    CurrentChanged,  // the cursor moved
    RowChanged,      // the values of the row at the given position changed
    RowInserted,     // a row appeared at the given position
    RowRemoved,      // the row at the given position left the view
    StateChanged,    // Browse/Edit/Insert/Inactive
    FieldChanged,    // a field of the current row changed (arg = field index)
    UpdateRecord,    // post is about to run: controls write what they hold into the fields
    Destroyed,
};

class DatasetObserver {
public:
    virtual ~DatasetObserver() = default;
    virtual void datasetChanged(Dataset& ds, DatasetChange change, int arg) = 0;
};

class Dataset : public RecordSource {
public:
    using Event = std::function<void(Dataset&)>;
    using UpdateErrorEvent = std::function<UpdateAction(Dataset&, const db::DbError&, UpdateKind)>;
    using FilterEvent = std::function<bool(Dataset&)>;

    explicit Dataset(DatasetKind kind, QString name = {});
    Dataset(DatasetKind kind, db::Connection& connection, const QString& sql, QString name = {});
    ~Dataset() override;
    Dataset(const Dataset&) = delete;
    Dataset& operator=(const Dataset&) = delete;

    DatasetKind kind() const { return kind_; }
    // The component name (screens and the bookmark keeping refer to it).
    const QString& name() const { return name_; }
    void setName(const QString& n) { name_ = n; }

    // --- Source and target ---------------------------------------------------------
    db::Connection* connection() const { return connection_; }
    void setConnection(db::Connection* c);
    // The read transaction (the connection's work transaction when none is set) and the
    // one writes run in (the read transaction when none is set).
    db::Transaction* transaction() const { return transaction_; }
    void setTransaction(db::Transaction* t) { transaction_ = t; }
    db::Transaction* updateTransaction() const { return updateTransaction_; }
    void setUpdateTransaction(db::Transaction* t) { updateTransaction_ = t; }
    db::Transaction& effectiveTransaction() const;
    db::Transaction& effectiveUpdateTransaction() const;

    // The statement, or a bare table name (the whole table, as a table-type dataset).
    const QString& sql() const { return sql_; }
    void setSql(const QString& sql);  // closes the dataset; parameters are kept by name
    // Parameters of the statement (":NAME" in the text).
    QStringList paramNames() const;
    Dataset& bind(const QString& name, const db::Value& v);
    db::Value param(const QString& name) const;
    void clearParams() { params_.clear(); }

    // The table written by applyUpdates/direct posts (default: the table of the first
    // column that comes from one) and its key fields ("A;B"; default: its primary key).
    void setUpdateTable(const QString& table) { updateTable_ = table; }
    QString updateTable() const;
    void setKeyFields(const QString& names) { keyFields_ = names; }
    QStringList keyFields() const;
    void setUpdateMode(UpdateMode m) { updateMode_ = m; }
    UpdateMode updateMode() const { return updateMode_; }
    // Query datasets: keep posts as pending changes until applyUpdates().
    void setCachedUpdates(bool on);
    bool cachedUpdates() const { return cachedUpdates_; }

    // --- Fields -------------------------------------------------------------------------
    // Declares a field before opening. Declared data fields fix which columns become fields
    // and in what order; without any, every column is a field, followed by the declared
    // calculated and lookup fields.
    FieldDef& addField(const FieldDef& def);
    void clearDeclaredFields();
    const std::vector<FieldDef>& declaredFields() const { return declared_; }

    int fieldCount() const override { return int(fields_.size()); }
    QString fieldName(int index) const override { return fields_[std::size_t(index)].name; }
    QString displayLabel(int index) const override { return fields_[std::size_t(index)].label(); }
    QString displayFormat(int index) const override { return fields_[std::size_t(index)].displayFormat; }
    bool isVisible(int index) const override { return fields_[std::size_t(index)].visible; }
    // By the field's definition, so that a NULL still says what the field holds.
    db::Value::Type fieldType(int index) const override;
    const FieldDef& fieldDef(int index) const { return fields_[std::size_t(index)]; }
    FieldDef& fieldDefRef(int index) { return fields_[std::size_t(index)]; }
    std::optional<Field> findField(const QString& name);
    // An unknown name is a DataError ("Campo X no encontrado").
    Field field(const QString& name);
    Field fieldByName(const QString& name) { return field(name); }
    Field field(int index);
    Field fields(int index) { return field(index); }

    db::Value value(int index) const override;
    using RecordSource::value;
    const db::Value& currentValue(int index) const;
    // The value of a field in the row at a position of the view (grids read rows so).
    const db::Value& valueAt(int row, int index) const;
    db::Value oldValue(int index) const;
    void setFieldValue(int index, const db::Value& v);

    // --- Open and close -----------------------------------------------------------------
    void open();
    void close();
    void setActive(bool on) { on ? open() : close(); }
    bool active() const { return state_ != DatasetState::Inactive; }
    bool isOpen() const { return active(); }
    // Reads the rows again and comes back to the current row (by its key fields).
    void refresh();
    // MemTable: empties it. Other kinds: drops the rows read and the pending changes.
    void emptyDataset();

    DatasetState state() const { return state_; }
    bool modified() const { return modified_; }

    // --- Packets ------------------------------------------------------------------------
    // Rows read a packet at a time (PacketRecords; 0 or less: every row at once, the
    // default). Opening reads the first packet; moving past the last row read, last(),
    // locate() and fetchAll() read on; refresh() reads as many rows as were read. Only a
    // dataset that reads its own statement (not a detail by parameters) reads in packets.
    void setPacketRecords(int n) { packetRecords_ = n; }
    int packetRecords() const { return packetRecords_; }
    // Whether the statement may hold rows not read yet.
    bool hasMoreRows() const { return moreRows_; }
    // Reads the next packet (in browse state only); false when there was none to read.
    bool fetchMore();
    void fetchAll();

    // --- Cursor -------------------------------------------------------------------------
    int recordCount() const override { return int(view_.size()); }
    bool isEmpty() const { return view_.empty(); }
    int recNo() const override { return pos_; }
    void setRecNo(int row) { moveTo(row); }
    void first() override;
    void next() override;
    void prior();
    void last();
    int moveBy(int distance);
    void moveTo(int row) override;
    bool eof() const override { return eof_; }
    bool bof() const { return bof_; }

    // --- Editing ------------------------------------------------------------------------
    bool edit();
    bool insert();  // a new row before the current one
    bool append();  // a new row at the end
    bool post();
    bool cancel();
    bool deleteRecord();
    // Posts a pending edit when modified, cancels it otherwise (before moving the cursor).
    bool checkBrowseMode();
    // Asks the controls to write what they hold into the fields (done by post()).
    void updateRecord();

    // --- Search, order, filter ----------------------------------------------------------
    bool locate(const QStringList& fields, const std::vector<db::Value>& values,
                LocateOptions options = {});
    bool locate(const QString& field, const db::Value& value, LocateOptions options = {});
    // The result field of the first row matching, without moving the cursor.
    std::optional<db::Value> lookup(const QStringList& fields, const std::vector<db::Value>& values,
                                    const QString& resultField) const;
    // In-memory order: "A;B", each name optionally followed by " DESC" or " CIS" (case
    // insensitive). Empty restores the order the rows were read in.
    void setIndexFieldNames(const QString& names);
    const QString& indexFieldNames() const { return indexFieldNames_; }
    // A row filter (OnFilterRecord): inside it, fields read the row being tested.
    void setFilter(FilterEvent accept);
    void setFiltered(bool on);
    bool filtered() const { return filtered_; }

    Bookmark bookmark() const;
    // The bookmark of the row at a position of the view, without moving the cursor (null
    // for a position outside the view).
    Bookmark bookmarkAt(int row) const;
    bool gotoBookmark(const Bookmark& b);
    bool bookmarkValid(const Bookmark& b) const;

    // --- Master-detail ------------------------------------------------------------------
    // The detail is read again with the master's fields as its parameters (named as the
    // master fields unless paramNames are given) each time the master's row changes.
    void setMasterByParams(Dataset& master, const QStringList& masterFields,
                           const QStringList& paramNames = {});
    // The detail holds every row and shows those whose detailFields equal the master's.
    void setMasterByFilter(Dataset& master, const QStringList& masterFields,
                           const QStringList& detailFields);
    void clearMaster();
    Dataset* master() const { return master_.ds; }

    // --- Pending changes ----------------------------------------------------------------
    bool updatesPending() const;
    int changeCount() const;
    RowStatus updateStatus() const;  // of the current row
    // Writes the pending changes in the order they were made, in the update transaction
    // (started and committed here when it was not active). Returns the number of errors;
    // above maxErrors (-1: no limit) nothing is written and every change stays pending.
    int applyUpdates(int maxErrors = -1);
    // Drops the pending changes: rows come back as read.
    void cancelUpdates();
    // Forgets the pending changes, keeping the rows as they are now (the in-memory
    // tables' and a client dataset's MergeChangeLog).
    void mergeChangeLog();

    // --- Controls -----------------------------------------------------------------------
    void disableControls() { ++controlsDisabled_; }
    void enableControls();
    bool controlsDisabled() const { return controlsDisabled_ > 0; }
    void addObserver(DatasetObserver* o);
    void removeObserver(DatasetObserver* o);

    // --- Events -------------------------------------------------------------------------
    Event beforeOpen, afterOpen, beforeClose, afterClose;
    Event beforeInsert, afterInsert, onNewRecord;
    Event beforeEdit, afterEdit;
    Event beforePost, afterPost;
    Event beforeCancel, afterCancel;
    Event beforeDelete, afterDelete;
    Event beforeScroll, afterScroll;
    Event beforeRefresh, afterRefresh;
    Event onCalcFields;
    UpdateErrorEvent onUpdateError;

private:
    struct Record {
        db::Row values;
        std::unique_ptr<db::Row> original;  // as read, while the row has pending changes
        RowStatus status = RowStatus::Unchanged;
        quint64 changeSeq = 0;
        bool alive = true;  // false once deleted or cancelled
    };
    struct SortKey {
        int field;
        bool desc;
        bool ci;
    };
    // Follows the master's current row for a detail dataset.
    class MasterObserver : public DatasetObserver {
    public:
        explicit MasterObserver(Dataset& detail) : detail_(detail) {}
        void datasetChanged(Dataset& master, DatasetChange change, int arg) override;

    private:
        Dataset& detail_;
    };
    struct Write;

    friend class Field;

    // rows and view
    void loadRows(int minimum = 0);
    // The rows of the statement after the first skip ones, at most limit (-1: all).
    std::vector<db::Row> readRows(int skip, int limit);
    void appendRows(std::vector<db::Row>&& rows, int limit);
    void buildFields(const std::vector<db::Column>& columns, std::vector<int>& columnOfField);
    void rebuildView(bool keepCurrent);
    bool acceptRow(int record);
    void sortView();
    void parseSortKeys();
    int viewPosOf(int record) const;
    int currentRecord() const;
    void calcFields(db::Row& row);
    void withRowContext(db::Row* row, const std::function<void()>& fn);
    db::Row* activeRow();
    const db::Row* activeRow() const;
    db::Row keyValues(const db::Row& row) const;
    std::vector<int> keyFieldIndexes() const;
    int findRecord(const std::vector<int>& fieldIdx, const std::vector<db::Value>& values,
                   LocateOptions options) const;
    int requireField(const QString& name) const;  // its index; DataError when absent
    int bookmarkPos(const Bookmark& b) const;     // -1 when the row is not in the view

    // cursor and state
    void setState(DatasetState s);
    void scrollTo(int pos, bool bof, bool eof);
    void cancelInsertRow();
    void setPos(int pos);
    void notify(DatasetChange change, int arg = -1);
    void fire(const Event& e);
    // Runs the handlers in order; false when one raised the silent abort.
    bool fireAll(std::initializer_list<const Event*> events);
    void endEdit();  // back to browse after a post or a cancel of an edit
    void checkActive() const;
    void beginNewRow(bool appendRow);
    void markChanged(Record& r, RowStatus status);

    // writing
    void writeDirect(const db::Row* oldRow, db::Row& newRow, UpdateKind kind);
    std::unique_ptr<Write> buildWrite(const db::Row* oldRow, const db::Row& newRow, UpdateKind kind);
    void executeWrite(Write& w, db::Transaction& tr, db::Row& newRow);
    std::vector<int> writableFields() const;

    // master-detail
    void masterChanged();
    db::Row masterValues() const;
    void detachFromMaster();
    void linkMaster(Dataset& master, const QStringList& masterFields, const QStringList& names, bool byParams);

    DatasetKind kind_;
    QString name_;
    db::Connection* connection_ = nullptr;
    db::Transaction* transaction_ = nullptr;
    db::Transaction* updateTransaction_ = nullptr;
    QString sql_;
    std::vector<std::pair<QString, db::Value>> params_;
    QString updateTable_;
    QString keyFields_;
    mutable QStringList resolvedKeyFields_;
    UpdateMode updateMode_ = UpdateMode::WhereAll;
    bool cachedUpdates_ = false;

    std::vector<FieldDef> declared_;
    std::vector<FieldDef> fields_;
    std::vector<db::Column> columns_;
    std::vector<int> columnOfField_;
    bool hasCalcFields_ = false;
    int packetRecords_ = 0;
    int fetchedRows_ = 0;  // rows read from the statement
    bool moreRows_ = false;

    std::vector<Record> records_;
    std::vector<int> view_;
    mutable std::vector<int> viewPos_;  // record -> view position, rebuilt lazily
    mutable bool viewPosValid_ = false;
    quint64 generation_ = 0;
    quint64 changeSeq_ = 0;
    int pos_ = 0;
    bool bof_ = true;
    bool eof_ = true;

    DatasetState state_ = DatasetState::Inactive;
    bool modified_ = false;
    db::Row buffer_;
    int editRecord_ = -1;
    db::Row* context_ = nullptr;  // the row fields read inside OnCalcFields / the filter

    QString indexFieldNames_;
    std::vector<SortKey> sortKeys_;
    FilterEvent filter_;
    bool filtered_ = false;

    struct MasterLink {
        Dataset* ds = nullptr;
        QStringList masterFields;
        QStringList detailNames;  // parameter names or detail field names
        bool byParams = true;
        db::Row lastValues;
        bool hasLast = false;
    } master_;
    std::unique_ptr<MasterObserver> masterObserver_;

    int controlsDisabled_ = 0;
    std::vector<DatasetObserver*> observers_;
};

// The three kinds, named as the business code declares them.
class ClientDataset : public Dataset {
public:
    explicit ClientDataset(QString name = {}) : Dataset(DatasetKind::ClientDataset, std::move(name)) {}
    ClientDataset(db::Connection& c, const QString& sql, QString name = {})
        : Dataset(DatasetKind::ClientDataset, c, sql, std::move(name))
    {
    }
};

class QueryDataset : public Dataset {
public:
    explicit QueryDataset(QString name = {}) : Dataset(DatasetKind::Query, std::move(name)) {}
    QueryDataset(db::Connection& c, const QString& sql, QString name = {})
        : Dataset(DatasetKind::Query, c, sql, std::move(name))
    {
    }
};

class MemTable : public Dataset {
public:
    explicit MemTable(QString name = {}) : Dataset(DatasetKind::MemTable, std::move(name)) {}
};

}  // namespace qor::data
