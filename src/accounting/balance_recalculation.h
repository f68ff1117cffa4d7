#pragma once
// The recalculation of the books (TGlobalC.RecalcularCont): the account balances SALCUENTAS
// of the open company database are rebuilt from its posted vouchers, and the vouchers are
// checked on the way. Vouchers that are unbalanced or post to a major account are taken
// out of the balances (un-posted) and listed; vouchers of another fiscal year are only
// listed. Everything found goes to the warnings file, opened for the user at the end.
//
// The rebuild runs in one transaction on the company database: a failure rolls it back and
// leaves the balances, and every voucher's posting, as they were. The balance rows are
// built by the same database procedure that keeps them current while vouchers are posted
// (schema/company/037_balance_recalculation.sql), so a consistent database comes out of a
// recalculation unchanged.

#include <QString>
#include <QStringList>

namespace qor {

class BalanceRecalculation {
public:
    // Asks "Recalcular Contabilidad" first; anything but Yes changes nothing.
    static void RecalcularCont();
    // The main menu's "Recalcular" and the command prompt's RECALCULAR: they ask
    // "Recalcular Contabilidad" before the run asks it again, so the user confirms twice.
    static void RecalcularContDesdeMenu();

    // The codes of the ancestor chain of an account code, nearest first: an auxiliary code
    // starts with the part before its point, a major code with itself; then codes of one or
    // two characters lose one character, longer codes lose two ("1105.05" -> 1105, 11, 1).
    static QStringList cadenaDeMayores(const QString& codigo);

    // What a balance write says when its rows stay locked by another workstation after its
    // attempts: the write raises it, and the work around it is rolled back.
    static QString textoBloqueados();
};

}  // namespace qor
