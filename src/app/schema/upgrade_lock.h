#pragma once
// Keeps a second workstation from upgrading the same database at the same time: the
// upgrade holds a lock on one row of VARIOS in a transaction of its own for as long as it
// runs. Another workstation that asks for the lock meanwhile is told at once.

#include <QString>

#include "platform/db/transaction.h"

namespace qor::db {
class Connection;
}

namespace qor {

class UpgradeLock {
public:
    explicit UpgradeLock(db::Connection& connection);
    ~UpgradeLock();  // releases the lock, discarding what was not committed
    UpgradeLock(const UpgradeLock&) = delete;
    UpgradeLock& operator=(const UpgradeLock&) = delete;

    // False when another attachment holds the lock. The holder's name is stored in the row.
    bool acquire(const QString& holder);
    bool held() const { return tr_.isActive(); }
    // The lock's transaction: what is written in it is committed with release().
    db::Transaction& transaction() { return tr_; }
    void release();

    static const QString kKey;  // the VARIOS row that is locked

private:
    db::Connection& connection_;
    db::Transaction tr_;
};

}  // namespace qor
