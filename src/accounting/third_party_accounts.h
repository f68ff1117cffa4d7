#pragma once
// The balances of an account for one third party, as the list of a third party's accounts
// opens them (TfrmMaestraSelTer): the month-by-month totals of the current branch and of
// every branch, in the accounting data module's QSalCtaSuc and QSalCtaTot.

#include <QString>
#include <optional>

namespace qor {

// An account chosen in the list of a third party's accounts, with its balances opened.
struct CuentaTercero {
    int pucid = 0;
    QString codigo;
    QString nombre;
};

class ThirdPartyAccounts {
public:
    // The answer of the list of a third party's accounts: the account with that code is
    // looked up and its balances for the third party are read into TDatosC's QSalCtaSuc (the
    // current branch) and QSalCtaTot (every branch). nullopt for an empty code or no such account.
    static std::optional<CuentaTercero> AbrirSaldosCuenta(const QString& codigo, int terid);
};

}  // namespace qor
