#include "invoicing/sales_unit.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/transaction.h"

namespace qor {

UnidadVentas::UnidadVentas(db::Connection& c, const QString& nombre) : c_(c)
{
    db::Transaction& trabajo = c.workTransaction();
    if (trabajo.isActive() && trabajo.defaultConnection() == &c) {
        tr_ = &trabajo;
        return;
    }
    propia_ = std::make_unique<db::Transaction>(c, nombre);
    propia_->start();
    anterior_ = &trabajo == &c.defaultTransaction() ? nullptr : &trabajo;
    c.setWorkTransaction(propia_.get());
    tr_ = propia_.get();
}

UnidadVentas::~UnidadVentas()
{
    if (!propia_) return;
    c_.setWorkTransaction(anterior_);
    if (propia_->isActive()) {
        try {
            propia_->rollback();
        } catch (const db::DbError&) {
        }
    }
}

void UnidadVentas::commit()
{
    if (propia_) propia_->commit();
}

}  // namespace qor
