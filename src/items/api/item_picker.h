#pragma once
// Picking an item from a sales or inventory screen: the item screen shown modally as a
// picker, opened on the typed code when one is given, in the caller's context ("F" from
// the sales screens, "FV" when they show finished products only). The answer is the chosen
// item's code; nullopt when the user closed it without choosing.
//
//   if (auto codigo = elegirArticulo(EdCodigo->text(), "F")) EdCodigo->setText(*codigo);
//
// Built with the screens (items/screens); callers are screens too.

#include <QString>
#include <optional>

namespace qor {

std::optional<QString> elegirArticulo(const QString& codigo = {}, const QString& vmod = {});

}  // namespace qor
