#pragma once
// The check of the recipients and copy boxes of the e-mail dialogs.

#include <QString>
#include <optional>

namespace qor {

// The first element of the text, split at commas and blanks, that has no "@"; nullopt
// when every element has one. Semicolons do not split: "a@x.co;b@y.co" is one element.
std::optional<QString> direccionSinArroba(const QString& lista);

}  // namespace qor
