#pragma once
// The chart of accounts (TPlanCuentas) as a picker, for the screens of other areas that
// take an account code, narrowed to the code typed: the account of that code, or the
// accounts whose code begins with it. An empty code leaves the chart's list as it was.
//
//   if (const auto codigo = elegirCuenta(EdCuenta->text(), false)) EdCuenta->setText(*codigo);

#include <QString>
#include <optional>

namespace qor {

// The CODIGO of the account the user chose, or nullopt when the chart closed without one.
std::optional<QString> elegirCuenta(const QString& codigo, bool comienza = false);

}  // namespace qor
