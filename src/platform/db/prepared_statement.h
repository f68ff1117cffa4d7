#pragma once
// Internal: a statement prepared on one attachment, with the coding of its input
// message from our values and the decoding of its output message into rows. Prepared
// statements are cached by the connection and reused across transactions.

#include <QString>
#include <functional>
#include <vector>

#include "platform/db/row.h"

namespace Firebird {
class IStatement;
class IMessageMetadata;
}  // namespace Firebird

namespace qor::db {

class Connection;
class Transaction;

class PreparedStatement {
public:
    PreparedStatement(Connection& connection, Transaction& tr, const QString& sql);
    ~PreparedStatement();
    PreparedStatement(const PreparedStatement&) = delete;
    PreparedStatement& operator=(const PreparedStatement&) = delete;

    bool isDdl() const;
    bool hasCursor() const { return hasCursor_; }
    unsigned statementType() const { return type_; }
    const std::vector<Column>& columns() const { return columns_; }
    unsigned paramCount() const { return paramCount_; }
    // The access plan the engine chose ("PLAN ..."), for measuring.
    QString plan() const;

    // Runs a statement without cursor. Fills *out with the output row of RETURNING or
    // EXECUTE PROCEDURE when the statement has one. Returns the rows affected.
    qint64 execute(Transaction& tr, const std::vector<Value>& params, Row* out);
    // Opens the cursor and hands every row to the sink, then closes it.
    void fetch(Transaction& tr, const std::vector<Value>& params,
               const std::function<bool(Row&&)>& sink);
    void fetchAll(Transaction& tr, const std::vector<Value>& params,
                  const std::function<void(Row&&)>& sink)
    {
        fetch(tr, params, [&](Row&& r) { sink(std::move(r)); return true; });
    }

private:
    struct InputMessage;
    InputMessage buildInput(Transaction& tr, const std::vector<Value>& params);
    Row decodeRow(Transaction& tr, const unsigned char* buffer);

    Connection& connection_;
    Firebird::IStatement* stmt_ = nullptr;
    Firebird::IMessageMetadata* inMeta_ = nullptr;
    Firebird::IMessageMetadata* outMeta_ = nullptr;
    unsigned type_ = 0;
    bool hasCursor_ = false;
    unsigned paramCount_ = 0;
    unsigned outLength_ = 0;
    std::vector<Column> columns_;
    std::vector<unsigned> outOffsets_, outNullOffsets_;
};

}  // namespace qor::db
