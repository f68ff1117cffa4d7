#pragma once
// A statement with named parameters on a connection, run in the connection's work
// transaction or in the one given. Values are always bound, never spliced into the text.
// open() reads every row into memory; exec() runs a statement without a result set and
// keeps the row of a RETURNING clause. Outside a unit of work (the connection in
// auto-commit mode) a statement that had to start its transaction commits it at the end.
//
//   Query q(conn, "SELECT NOMBRE FROM TERCEROS WHERE NIT = :NIT");
//   q.bind("NIT", nit).open();
//   if (!q.eof()) nombre = q.field("NOMBRE").asString();

#include <QString>
#include <functional>
#include <vector>

#include "platform/db/row.h"

namespace qor::db {

class Connection;
class Transaction;

class Query {
public:
    explicit Query(Connection& connection, Transaction* transaction = nullptr);
    Query(Connection& connection, const QString& sql, Transaction* transaction = nullptr);

    Connection& connection() const { return *connection_; }
    void setConnection(Connection& c);
    // The transaction the statement runs in: the one set, else the connection's work one.
    Transaction& transaction() const;
    void setTransaction(Transaction* t) { transaction_ = t; }

    const QString& sql() const { return sql_; }
    void setSql(const QString& sql);
    void addSql(const QString& line);  // appends a line, as a statement built piece by piece
    // Off for PSQL bodies (EXECUTE BLOCK, triggers, procedures) whose ":NAME" are variables.
    void setParamCheck(bool on);
    bool paramCheck() const { return paramCheck_; }

    // The parameters named in the text (upper case, each once, in order of appearance).
    const std::vector<QString>& paramNames() const;
    bool hasParam(const QString& name) const;
    // A parameter's value; an unknown name is an error (the text does not use it).
    Value& param(const QString& name);
    Query& bind(const QString& name, const Value& v);
    // The n-th "?" or named marker of the text.
    Value& paramAt(int index);

    Query& open();
    qint64 exec();
    // Streams the rows of a SELECT to the sink without keeping them; false stops the read.
    void forEach(const std::function<bool(const Row&)>& sink);
    // The columns of the statement's result without running it.
    std::vector<Column> describe();

    void close();  // drops the result
    void clear();  // drops the result, the text and the parameters (TLib.LimpiarCon)

    bool isOpen() const { return open_; }
    // The result: columns, rows and a cursor over them.
    const std::vector<Column>& columns() const { return columns_; }
    const std::vector<Row>& rows() const { return rows_; }
    // Hands the rows read over to the caller (the query is left closed).
    std::vector<Row> takeRows();
    int recordCount() const { return int(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }
    bool eof() const { return pos_ >= int(rows_.size()); }
    bool bof() const { return bof_; }
    int recNo() const { return pos_; }
    void first();
    void next();
    void prior();
    void last();

    int fieldIndex(const QString& name) const;  // -1 when absent (case-insensitive)
    bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }
    // The value of the current row; an unknown name is an error, eof gives NULL.
    const Value& field(const QString& name) const;
    const Value& field(int index) const;
    const Row& currentRow() const;

    qint64 rowsAffected() const { return rowsAffected_; }
    // The access plan of the statement, prepared but not run (benchmarks print it).
    QString plan();

private:
    void prepareText() const;
    std::vector<Value> positionalValues() const;
    template <typename F>
    void run(F&& work);

    Connection* connection_;
    Transaction* transaction_;
    QString sql_;
    bool paramCheck_ = true;

    // derived from the text, refreshed lazily
    mutable bool parsed_ = false;
    mutable QString positionalSql_;
    mutable std::vector<QString> markerNames_;  // one per marker
    mutable std::vector<QString> paramNames_;   // distinct names
    std::vector<std::pair<QString, Value>> values_;
    std::vector<Value> indexed_;

    bool open_ = false;
    std::vector<Column> columns_;
    std::vector<Row> rows_;
    int pos_ = 0;
    bool bof_ = true;
    qint64 rowsAffected_ = 0;
};

}  // namespace qor::db
