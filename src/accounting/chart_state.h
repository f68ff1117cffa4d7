#pragma once
// What the rules of TPlanCuentas remember between events.

#include <QString>
#include <memory>

#include "accounting/datos_c.h"
#include "platform/db/transaction.h"
#include "platform/db/value.h"

namespace qor {

struct TDatosC::EstadoPlan {
    QString ancla;  // the code current when an insert started
    // The row as it was when the edit started.
    QString codigoAntes;
    QString manejaTercAntes;
    db::Value concDianAntes;
    // The save of an edited account: its extension row and the account's row are written
    // in it, and it ends when the account's change is applied.
    std::unique_ptr<db::Transaction> grabacion;
};

}  // namespace qor
