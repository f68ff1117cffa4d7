#pragma once
// A unit of work for a service that writes several rows: it joins the caller's open
// transaction (the connection's work transaction, as during a posting), or else runs in a
// transaction of its own that commits on commit() and rolls back when left without it.
//
//   UnitOfWork uow(conn);
//   Query(conn, "UPDATE ...", &uow.transaction()).exec();
//   uow.commit();

#include <QString>
#include <memory>

namespace qor::db {

class Connection;
class Transaction;

class UnitOfWork {
public:
    explicit UnitOfWork(Connection& connection, const QString& name = QStringLiteral("UOW"));
    ~UnitOfWork();
    UnitOfWork(const UnitOfWork&) = delete;
    UnitOfWork& operator=(const UnitOfWork&) = delete;

    Transaction& transaction() { return *tr_; }
    bool ownsTransaction() const { return own_ != nullptr; }
    void commit();

private:
    std::unique_ptr<Transaction> own_;
    Transaction* tr_;
};

}  // namespace qor::db
