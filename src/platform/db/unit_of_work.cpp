#include "platform/db/unit_of_work.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/transaction.h"

namespace qor::db {

UnitOfWork::UnitOfWork(Connection& connection, const QString& name)
{
    Transaction& work = connection.workTransaction();
    if (work.isActive() && work.defaultConnection() == &connection) {
        tr_ = &work;
        return;
    }
    own_ = std::make_unique<Transaction>(connection, name);
    own_->start();
    tr_ = own_.get();
}

UnitOfWork::~UnitOfWork()
{
    if (own_ && own_->isActive()) {
        try {
            own_->rollback();
        } catch (const DbError&) {
        }
    }
}

void UnitOfWork::commit()
{
    if (own_) own_->commit();
}

}  // namespace qor::db
