#pragma once
// The balance of one account for one third party, month by month through a fiscal year:
// one row with codigo, nombre and
//   TOTDB00 / TOTCR00  debits / credits dated in January with period "00" (opening),
//   TOTDB01 / TOTCR01  dated in January with period "01",
//   TOTDB02 .. TOTDB11 dated within that month, any period,
//   TOTDB12 / TOTDB13  dated in December with period "12" / "13" (closing),
//   SALDO00            debits less credits dated in January with period "00",
//   SALDO01 .. SALDO11 of every line dated up to the end of the month,
//   SALDO12 / SALDO13  of the lines of the year with a period up to "12" / "13".
// Only posted vouchers (MOVI with FECASENT) count, from 1 January of the year on, and only
// when the account handles third parties (MANEJATERC = "S"). The month limits are bound
// as dates: the first day of each month and of the next year.

#include <QString>
#include <optional>

namespace qor::data {
class Dataset;
}
namespace qor::db {
class Connection;
}

namespace qor {

// The statement; with porSucursal the vouchers of one branch (:SUCID) only.
QString sentenciaSaldosCuentaTercero(bool porSucursal);

// Sets the statement with its values on the dataset and opens it.
void abrirSaldosCuentaTercero(data::Dataset& ds, db::Connection& c, int pucid, int terid, int ano,
                              std::optional<int> sucursal);

}  // namespace qor
