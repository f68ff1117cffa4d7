#pragma once
// The posting of an expense projection fund (TGlobalC.AsentarFon): the fund of FONDOS
// becomes an accounting voucher with its own code, prefix and number (debit and credit
// accounts, the amount to accrue, its third party), posted through TGlobalC.Asentar and
// marked on the fund; the reversal takes the voucher out of the books, deletes it and
// clears the mark. It works inside the caller's transaction on the company database and
// never commits or rolls back: the caller commits on true and rolls back on false or on an
// exception (a voucher identity already used raises the database's unique-index error).
//
//   lib.StartTr(DatosCAux().IBCBDActual, g.IBCTD);
//   if (ExpenseFunds::AsentarFon(fondoid, true, true)) lib.CommitTr(g.IBCTD, false);
//   else lib.RollbackTr(g.IBCTD, false);

#include <QString>

namespace qor::db {
class Transaction;
}

namespace qor {

class ExpenseFunds {
public:
    // vfondoid: the fund's FONDOID; vmodo: true posts, false reverses; vprog: a user at the
    // screen (refusals as messages) or a batch run (refusals as warning lines, gerror
    // raised). tr: the caller's active transaction on the company database (IBCTD when
    // none). True when the posting or the reversal is complete.
    static bool AsentarFon(const QString& vfondoid, bool vmodo, bool vprog, db::Transaction* tr = nullptr);
};

}  // namespace qor
