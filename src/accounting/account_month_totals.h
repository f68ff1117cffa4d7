#pragma once
// The month totals of one account through a fiscal year, as the balance viewer shows them:
// one row with CODIGO, NOMBRE and
//   TOTDB00 / TOTCR00  debits / credits dated in January with period "00" (opening),
//   TOTDB01 / TOTCR01  dated in January with period "01",
//   TOTDB02 .. TOTDB11 dated within that month, any period,
//   TOTDB12 / TOTDB13  dated in December with period "12" / "13" (closing),
//   SALDO00            debits less credits dated in January with period "00",
//   SALDO01 .. SALDO11 of every line dated up to the end of the month,
//   SALDO12 / SALDO13  of the lines of the year with a period up to "12" / "13".
// Only posted vouchers (MOVI with FECASENT) count, from 1 January of the year on. The
// month limits are bound as dates: the first day of each month and of the next year, so
// a voucher dated late on a month's last day still counts in that month.
//
// Two callers: the chart of accounts (an auxiliary account's own lines, or for a major
// account the lines of every account whose code begins with its code) and the list of a
// third party's accounts (the account's lines for that third party, only when the account
// is subdivided by third party). Either for one branch or for every branch.
//
// The period totals of the spreadsheet export are the other view: by voucher period
// alone, whatever the date, with the running balance.

#include <QString>
#include <optional>

namespace qor::data {
class Dataset;
class MemTable;
}  // namespace qor::data
namespace qor::db {
class Connection;
}

namespace qor {

struct CuentaTotalesMes {
    int pucid = 0;   // the account shown
    QString codigo;  // its code: a major account's totals take the accounts below it
    std::optional<int> terid;     // only the lines of this third party (and MANEJATERC = "S")
    std::optional<int> sucursal;  // only the vouchers of this branch
};

// The statement for the account (parameters :PUCID, :CODIGO, :TERID, :SUCID, :M01..:M13).
QString sentenciaTotalesMes(const CuentaTotalesMes& cuenta);

// Sets the statement with its values on the dataset and opens it; the 42 totals show
// "###,###,###,##0.00".
void abrirTotalesMes(data::Dataset& ds, db::Connection& c, const CuentaTotalesMes& cuenta, int ano);

// The fourteen rows of the export, one per period "00" to "13": PERIODO ("00-Inicial" ..
// "13-Cierres"), DEBITOS and CREDITOS of the posted lines of that period, and SALDO,
// debits less credits of every period up to it. The lines are those of the accounts whose
// code begins with codigo; with sucursal, of that branch's vouchers. A sum without lines
// is NULL.
void llenarTotalesPorPeriodo(data::MemTable& tabla, db::Connection& c, const QString& codigo,
                             std::optional<int> sucursal);

}  // namespace qor
