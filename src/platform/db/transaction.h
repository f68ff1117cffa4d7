#pragma once
// A named database transaction. Several may live on one connection; each is bound to
// its default connection when it starts. Destroying an active transaction rolls it back.
// An active transaction may take in a second database (join): it then spans both, and its
// commit is a two-phase commit, so the work on both databases is kept or lost together.

#include <QString>
#include <vector>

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
    // True when statements of c run in this transaction: its default connection, or a
    // database it took in.
    bool spans(const Connection* c) const;
    // Takes in the database of `other` for the rest of this transaction: from here on
    // statements of `other` may run in it, and commit and rollback end the work on both
    // databases as one. Nothing when the transaction spans `other` already. The
    // transaction must be active.
    void join(Connection& other);
    // Takes over the transaction `id` of the default connection, left in limbo by a
    // two-phase commit cut short, to read what it holds and commit or roll it back.
    void reconnect(qint64 id);
    // Rebinding is refused while the transaction is active on another connection.
    void setDefaultConnection(Connection* c);

    bool isActive() const { return handle_ != nullptr; }
    void start();
    void commit();
    void commitRetaining();
    void rollback();
    void rollbackRetaining();

    Firebird::ITransaction* handle() const { return handle_; }

    // A count the layers above keep on the unit while it runs (the audit lines waiting in
    // it); back to 0 when the unit ends.
    int& cuentaDeLineas() { return lineas_; }
    int cuentaDeLineas() const { return lineas_; }

    // The process is ending (Connection::rollbackAll): from now on no transaction starts.
    static void refuseNewWork(bool refuse = true);

private:
    friend class Connection;
    void abandon();  // the connection is closing: roll back quietly and forget the handle
    void ended();    // committed or rolled back: the databases taken in are let go
    void forgetJoined(Connection* c);  // a database taken in is going away

    QString name_;
    TransactionOptions options_;
    Connection* connection_ = nullptr;
    Firebird::ITransaction* handle_ = nullptr;
    std::vector<Connection*> joined_;  // the databases taken in besides the default one
    int lineas_ = 0;
};

}  // namespace qor::db
