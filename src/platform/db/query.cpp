#include "platform/db/query.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/named_params.h"
#include "platform/db/prepared_statement.h"
#include "platform/db/transaction.h"

namespace qor::db {

namespace {
const Value kNullValue;
const Row kEmptyRow;
}  // namespace

Query::Query(Connection& connection, Transaction* transaction)
    : connection_(&connection), transaction_(transaction)
{
}

Query::Query(Connection& connection, const QString& sql, Transaction* transaction)
    : Query(connection, transaction)
{
    setSql(sql);
}

void Query::setConnection(Connection& c)
{
    close();
    connection_ = &c;
}

Transaction& Query::transaction() const
{
    return transaction_ ? *transaction_ : connection_->workTransaction();
}

void Query::setSql(const QString& sql)
{
    close();
    sql_ = sql;
    parsed_ = false;
}

void Query::addSql(const QString& line)
{
    setSql(sql_.isEmpty() ? line : sql_ + QLatin1Char('\n') + line);
}

void Query::setParamCheck(bool on)
{
    paramCheck_ = on;
    parsed_ = false;
}

void Query::prepareText() const
{
    if (parsed_) return;
    markerNames_.clear();
    paramNames_.clear();
    if (paramCheck_) {
        NamedSql n = parseNamedParams(sql_);
        positionalSql_ = n.sql;
        markerNames_ = std::move(n.names);
    } else {
        positionalSql_ = sql_;
    }
    for (const QString& name : markerNames_)
        if (!name.isEmpty() && std::find(paramNames_.begin(), paramNames_.end(), name) == paramNames_.end())
            paramNames_.push_back(name);
    parsed_ = true;
}

const std::vector<QString>& Query::paramNames() const
{
    prepareText();
    return paramNames_;
}

bool Query::hasParam(const QString& name) const
{
    const auto& names = paramNames();
    return std::find(names.begin(), names.end(), name.toUpper()) != names.end();
}

Value& Query::param(const QString& name)
{
    const QString key = name.toUpper();
    if (!hasParam(key))
        throw DbError(QStringLiteral("Parámetro %1 no encontrado en la sentencia").arg(key));
    for (auto& [n, v] : values_)
        if (n == key) return v;
    values_.emplace_back(key, Value());
    return values_.back().second;
}

Query& Query::bind(const QString& name, const Value& v)
{
    param(name) = v;
    return *this;
}

Value& Query::paramAt(int index)
{
    prepareText();
    if (index < 0 || index >= int(markerNames_.size()))
        throw DbError(QStringLiteral("Parámetro %1 fuera de rango").arg(index));
    if (!markerNames_[std::size_t(index)].isEmpty()) return param(markerNames_[std::size_t(index)]);
    if (indexed_.size() < markerNames_.size()) indexed_.resize(markerNames_.size());
    return indexed_[std::size_t(index)];
}

std::vector<Value> Query::positionalValues() const
{
    std::vector<Value> out;
    out.reserve(markerNames_.size());
    for (std::size_t i = 0; i < markerNames_.size(); ++i) {
        const QString& name = markerNames_[i];
        if (name.isEmpty()) {
            out.push_back(i < indexed_.size() ? indexed_[i] : Value());
            continue;
        }
        Value v;
        for (const auto& [n, val] : values_)
            if (n == name) {
                v = val;
                break;
            }
        out.push_back(std::move(v));
    }
    return out;
}

template <typename F>
void Query::run(F&& work)
{
    if (sql_.trimmed().isEmpty()) throw DbError(QStringLiteral("La sentencia SQL está vacía"));
    if (!connection_->isOpen())
        throw DbError(QStringLiteral("La conexión %1 no está abierta").arg(connection_->name()));
    Transaction& tr = transaction();
    if (!tr.defaultConnection()) tr.setDefaultConnection(connection_);
    if (!tr.spans(connection_))
        throw DbError(QStringLiteral("La transacción %1 pertenece a otra conexión").arg(tr.name()));
    prepareText();
    connection_->monitor(sql_);
    const bool started = !tr.isActive();
    if (started) tr.start();
    try {
        auto stmt = connection_->prepare(tr, positionalSql_);
        work(*stmt, tr);
        if (stmt->isDdl()) connection_->clearStatementCache();
    } catch (const DbError& e) {
        // a statement whose objects changed underneath is prepared again next time
        connection_->forgetStatement(positionalSql_);
        if (started && tr.isActive()) {
            try {
                tr.rollback();
            } catch (const DbError&) {
            }
        }
        throw;
    }
    if (started && connection_->autoCommit() && tr.isActive()) tr.commit();
}

Query& Query::open()
{
    close();
    run([&](PreparedStatement& stmt, Transaction& tr) {
        columns_ = stmt.columns();
        if (stmt.hasCursor()) {
            stmt.fetchAll(tr, positionalValues(), [&](Row&& r) { rows_.push_back(std::move(r)); });
        } else {
            Row r;
            rowsAffected_ = stmt.execute(tr, positionalValues(), &r);
            if (!columns_.empty()) rows_.push_back(std::move(r));
        }
    });
    open_ = true;
    pos_ = 0;
    bof_ = true;
    return *this;
}

QString Query::plan()
{
    QString texto;
    run([&](PreparedStatement& stmt, Transaction&) { texto = stmt.plan(); });
    return texto;
}

qint64 Query::exec()
{
    close();
    run([&](PreparedStatement& stmt, Transaction& tr) {
        columns_ = stmt.columns();
        if (stmt.hasCursor()) {
            // a SELECT run for its effect (a procedure that returns rows): read them
            stmt.fetchAll(tr, positionalValues(), [&](Row&& r) { rows_.push_back(std::move(r)); });
            rowsAffected_ = qint64(rows_.size());
        } else {
            Row r;
            rowsAffected_ = stmt.execute(tr, positionalValues(), &r);
            if (!columns_.empty()) rows_.push_back(std::move(r));
        }
    });
    open_ = !columns_.empty();
    pos_ = 0;
    bof_ = true;
    return rowsAffected_;
}

void Query::forEach(const std::function<bool(const Row&)>& sink)
{
    close();
    run([&](PreparedStatement& stmt, Transaction& tr) {
        columns_ = stmt.columns();
        stmt.fetch(tr, positionalValues(), [&](Row&& r) { return sink(r); });
    });
}

std::vector<Column> Query::describe()
{
    std::vector<Column> out;
    run([&](PreparedStatement& stmt, Transaction&) { out = stmt.columns(); });
    return out;
}

std::vector<Row> Query::takeRows()
{
    std::vector<Row> out = std::move(rows_);
    close();
    return out;
}

void Query::close()
{
    open_ = false;
    columns_.clear();
    rows_.clear();
    pos_ = 0;
    bof_ = true;
    rowsAffected_ = 0;
}

void Query::clear()
{
    close();
    sql_.clear();
    parsed_ = false;
    values_.clear();
    indexed_.clear();
}

void Query::first()
{
    pos_ = 0;
    bof_ = true;
}

void Query::next()
{
    if (pos_ < int(rows_.size())) ++pos_;
    bof_ = false;
}

void Query::prior()
{
    if (pos_ > 0) {
        --pos_;
        bof_ = false;
    } else {
        bof_ = true;
    }
}

void Query::last()
{
    pos_ = rows_.empty() ? 0 : int(rows_.size()) - 1;
    bof_ = rows_.empty();
}

int Query::fieldIndex(const QString& name) const
{
    for (std::size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].name.compare(name, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

const Value& Query::field(const QString& name) const
{
    const int i = fieldIndex(name);
    if (i < 0) throw DbError(QStringLiteral("Campo %1 no encontrado").arg(name));
    return field(i);
}

const Value& Query::field(int index) const
{
    if (index < 0 || index >= int(columns_.size()))
        throw DbError(QStringLiteral("Campo %1 fuera de rango").arg(index));
    if (eof()) return kNullValue;
    return rows_[std::size_t(pos_)][std::size_t(index)];
}

const Row& Query::currentRow() const
{
    return eof() ? kEmptyRow : rows_[std::size_t(pos_)];
}

}  // namespace qor::db
