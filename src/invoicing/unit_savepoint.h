#pragma once
// A unit of work whose failure takes back only its own work: alone it runs in a transaction
// of its own (committed by commit(), rolled back otherwise); inside a caller's open unit it
// marks a savepoint there, released by commit() and rolled back to when left without it, so
// the caller's earlier work stays and nothing of this unit does.

#include <QString>

#include "platform/db/unit_of_work.h"

namespace qor {

class UnidadConPunto {
public:
    UnidadConPunto(db::Connection& c, const QString& nombre);
    ~UnidadConPunto();
    UnidadConPunto(const UnidadConPunto&) = delete;
    UnidadConPunto& operator=(const UnidadConPunto&) = delete;

    db::Transaction& transaction() { return unidad_.transaction(); }
    bool propia() const { return unidad_.ownsTransaction(); }
    void commit();

private:
    void sentencia(const QString& sql);

    db::Connection& c_;
    db::UnitOfWork unidad_;
    QString punto_;
    bool hecha_ = false;
};

}  // namespace qor
