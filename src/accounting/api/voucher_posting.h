#pragma once
// The posting of an accounting voucher (TGlobalC.Asentar): the one service every area hands
// the voucher it built in MOVI/DEMOVI. Posting sets the voucher's posting date FECASENT after
// the accounting checks of the system; reversing clears it. It works inside the caller's
// transaction and never opens, commits or rolls one back: the caller commits when it answers
// true and rolls back when it answers false (or raises), so a voucher is posted whole or not
// at all. Refusals go to the caller's channel (posting_messages.h).
//
//   TLib& lib = Lib();
//   lib.StartTr(DatosCAux().IBCBDActual, g.IBCTD);
//   ... write MOVI and DEMOVI ...
//   if (VoucherPosting::Asentar(movid, true, true)) lib.CommitTr(g.IBCTD, false);
//   else lib.RollbackTr(g.IBCTD, false);
//
// The account balances SALCUENTAS are not written here: the company database keeps them
// current from the posting date and the lines of posted vouchers (see
// schema/company/035_account_balances.sql), and the recalculation of the books rebuilds them
// with the same procedure.

#include <QString>

namespace qor::db {
class Transaction;
}

namespace qor {

class VoucherPosting {
public:
    // vmovid: the voucher's MOVID; vmodo: true posts, false reverses; vprog: a user at the
    // screen (refusals as dialogs, the progress window) or a batch run (refusals as warning
    // lines, gerror raised). tr: the caller's transaction on the company database, IBCTD
    // when none; it must be active. True when the voucher was posted or reversed. A supervisor
    // who refuses to authorise an over-budget posting stops it silently (ui::SilentAbort);
    // database errors and a GMONTO_ORIGENF that is not a number also leave by an exception.
    static bool Asentar(const QString& vmovid, bool vmodo, bool vprog, db::Transaction* tr = nullptr);

    // Adds (vmodo) or takes out the amount vvalor in the column vtipo ("TOTDB" or "TOTCR"
    // and the period vper) of the balance row of branch, area, centre, third party and
    // account, creating the row when missing, and writes the row's opening balances SALAN01
    // to SALAN13 again from its period totals. An empty account does nothing. Runs in the
    // given transaction (the connection's work one when none).
    static void ActSalCuentaRecal(const QString& vsuc, const QString& varead, const QString& vcen, const QString& vter,
                                  const QString& vpuc, const QString& vper, const QString& vtipo, const QString& vvalor,
                                  bool vmodo, db::Transaction* tr = nullptr);

    // True when the account (by code) allows the cost centre (by code): account_centre_list.h.
    static bool validacentro(const QString& vcentro, const QString& vcuenta);
};

}  // namespace qor
