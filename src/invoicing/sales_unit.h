#pragma once
// One unit for the work of a sales dataset rule that calls services of their own (the header
// insert, the numbering, the line values): the connection's work transaction when it is
// already open (a posting's), else a transaction of this unit made the connection's work
// transaction while it lives, so every service called meanwhile joins it. commit() commits a
// transaction of its own; left without it, that one rolls back and nothing of the unit stays.

#include <QString>
#include <memory>

namespace qor::db {
class Connection;
class Transaction;
}  // namespace qor::db

namespace qor {

class UnidadVentas {
public:
    UnidadVentas(db::Connection& c, const QString& nombre);
    ~UnidadVentas();
    UnidadVentas(const UnidadVentas&) = delete;
    UnidadVentas& operator=(const UnidadVentas&) = delete;

    db::Transaction& transaction() { return *tr_; }
    void commit();

private:
    db::Connection& c_;
    std::unique_ptr<db::Transaction> propia_;
    db::Transaction* anterior_ = nullptr;
    db::Transaction* tr_ = nullptr;
};

}  // namespace qor
