#pragma once
// Picking a third party from any screen: the screen of third parties shown modally as a
// picker. The answer is the chosen third party's code (NIT), never its TERID nor its
// identification number; nullopt when the user closed it without choosing.
//
//   if (auto nit = elegirTercero()) EdTercero->setText(*nit);
//
// Built with the screens (parties/screens); callers are screens too.

#include <QString>
#include <optional>

namespace qor {

std::optional<QString> elegirTercero();

}  // namespace qor
