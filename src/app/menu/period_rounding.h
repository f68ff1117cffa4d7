#pragma once
// The rounding commands of the accounting, receivables and treasury consoles: the amounts
// of one period of the current branch brought to two decimals.
//   REDONDEAMOVI  the lines of the accounting vouchers; each voucher keeps the difference
//                 between its debits and credits it had (a balanced voucher stays
//                 balanced): what the rounding moves is taken up by the last line of the
//                 side that falls short. A voucher without such a line refuses the command.
//   REDONDEADOCU  the receivable ("I") or payable ("E") documents, their instalments and
//                 the receipt lines applied to those instalments.

#include <QString>
#include <optional>

namespace qor::menu {

// The box "Redondear" / "Digite el Periodo": the period as two digits ("3" gives "03");
// nullopt when the answer is empty or, after the message "Periodo no valido", when it is
// not a period "00" to "13".
std::optional<QString> pedirPeriodoRedondeo();

void redondearComprobantes(const QString& periodo);
void redondearDocumentos(const QString& periodo, const QString& tipoie);

}  // namespace qor::menu
