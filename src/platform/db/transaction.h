#pragma once
// A named database transaction. Several may live on one connection; each is bound to
// its default connection when it starts. Destroying an active transaction rolls it back.

#include <QString>

namespace Firebird {
class ITransaction;
}

namespace qor::db {

class Connection;

struct TransactionOptions {
    enum class Isolation { ReadCommitted, Snapshot, Consistency };
    Isolation isolation = Isolation::ReadCommitted;
    bool wait = false;     // no wait: a lock conflict is reported at once (and retried by TLib)
    int lockTimeout = 0;   // seconds, only with wait
    bool readOnly = false;
};

class Transaction {
public:
    explicit Transaction(QString name = {}, TransactionOptions options = {});
    Transaction(Connection& connection, QString name, TransactionOptions options = {});
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    const QString& name() const { return name_; }
    const TransactionOptions& options() const { return options_; }
    void setOptions(const TransactionOptions& o) { options_ = o; }

    Connection* defaultConnection() const { return connection_; }
    // Rebinding is refused while the transaction is active on another connection.
    void setDefaultConnection(Connection* c);

    bool isActive() const { return handle_ != nullptr; }
    void start();
    void commit();
    void commitRetaining();
    void rollback();
    void rollbackRetaining();

    Firebird::ITransaction* handle() const { return handle_; }

    // The process is ending (Connection::rollbackAll): from now on no transaction starts.
    static void refuseNewWork(bool refuse = true);

private:
    friend class Connection;
    void abandon();  // the connection is closing: roll back quietly and forget the handle

    QString name_;
    TransactionOptions options_;
    Connection* connection_ = nullptr;
    Firebird::ITransaction* handle_ = nullptr;
};

}  // namespace qor::db
