#pragma once
// One attachment to a Firebird database, embedded (a local file) or through a server.
// Outside a unit of work the connection is in auto-commit mode: a statement that has
// to start its transaction commits it when it ends. TLib::StartTr switches that off.

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <list>
#include <memory>
#include <set>
#include <unordered_map>

#include "platform/db/connect_params.h"
#include "platform/db/transaction.h"

namespace Firebird {
class IAttachment;
}

namespace qor::db {

class PreparedStatement;

class Connection {
public:
    explicit Connection(QString name = {});
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    const QString& name() const { return name_; }

    void setParams(const ConnectParams& p) { params_ = p; }
    const ConnectParams& params() const { return params_; }
    void setDatabase(const QString& database) { params_.database = database; }

    void open();
    // Creates the database file (WIN1252, dialect 3) and stays attached to it.
    void create(const QString& dbCharset = QStringLiteral("WIN1252"), int pageSize = 16384);
    // Rolls back the transactions still active on the connection and detaches.
    void close();
    bool isOpen() const { return attachment_ != nullptr; }
    // The program is ending: every transaction of every connection of the process is rolled
    // back and no new one starts; the connections close as the program's objects go.
    static void rollbackAll();
    // Drops the attached database file; the connection is closed afterwards.
    void dropDatabase();

    bool autoCommit() const { return autoCommit_; }
    void setAutoCommit(bool on) { autoCommit_ = on; }

    // The transaction that statements use when none is given (the work transaction,
    // which the login binds to the posting transaction), and the connection's own one.
    Transaction& defaultTransaction() { return default_; }
    Transaction& workTransaction() { return work_ ? *work_ : default_; }
    void setWorkTransaction(Transaction* t) { work_ = t; }

    // Transactions attached to this connection (TLib.HasTr).
    void attachTransaction(Transaction* t) { attached_.insert(t); }
    void detachTransaction(Transaction* t) { attached_.erase(t); }
    bool hasTransaction(const Transaction* t) const
    {
        return attached_.count(const_cast<Transaction*>(t)) > 0;
    }

    // The SQL monitor: told the text of every statement a Query runs on this connection
    // (off when empty; a diagnostic, and how tests see what reached the database).
    void setMonitor(std::function<void(const QString& sql)> m) { monitor_ = std::move(m); }
    void monitor(const QString& sql) const
    {
        if (monitor_) monitor_(sql);
    }

    // The engine's version, e.g. "3.0.11".
    QString engineVersion();

    // Internal: the attachment handle and the cache of prepared statements.
    Firebird::IAttachment* attachment() const { return attachment_; }
    std::shared_ptr<PreparedStatement> prepare(Transaction& tr, const QString& positionalSql);
    void forgetStatement(const QString& positionalSql);
    void clearStatementCache();
    // What Catalog read of this database (cleared with the statement cache).
    QHash<QString, QStringList>& catalogCache() { return catalogCache_; }

private:
    friend class Transaction;
    void registerTransaction(Transaction* t) { bound_.insert(t); }
    void unregisterTransaction(Transaction* t) { bound_.erase(t); attached_.erase(t); }
    void registerJoined(Transaction* t) { joined_.insert(t); }
    void unregisterJoined(Transaction* t) { joined_.erase(t); }
    void attachWith(bool createIt, const QString& dbCharset, int pageSize);
    Firebird::IAttachment* attachTo(bool createIt, const QByteArray& path, const QString& user,
                                      const QString& password, int timeout, const QString& dbCharset, int pageSize);

    QString name_;
    ConnectParams params_;
    Firebird::IAttachment* attachment_ = nullptr;
    bool autoCommit_ = true;
    Transaction default_;
    Transaction* work_ = nullptr;
    std::set<Transaction*> bound_;     // transactions whose default connection is this one
    std::set<Transaction*> attached_;  // transactions attached by StartTr
    std::set<Transaction*> joined_;    // transactions of other connections that took this database in
    std::function<void(const QString&)> monitor_;
    QHash<QString, QStringList> catalogCache_;

    struct CacheEntry {
        std::shared_ptr<PreparedStatement> stmt;
        std::list<QString>::iterator lru;
    };
    std::unordered_map<QString, CacheEntry> cache_;
    std::list<QString> lru_;
};

// The program, not the engine, answers SIGINT and SIGTERM: Firebird's own handling would stop
// the engine behind the program's back. Call it before installing the program's handlers.
void leaveSignalsToProgram();

// Ends the client library's work before the program exits: connections still attached
// are closed and the embedded engine's threads stop, so nothing runs during process exit.
void shutdownEngine();

}  // namespace qor::db
