#pragma once
// Numbers and dates as the workstation types them into plain and masked edits: numbers
// with "." as the decimal separator (blanks around them allowed), dates day/month/year
// with a four-digit year behind the mask "99/99/9999". A masked date nobody typed in
// reads "  /  /    " (or "//" once its blanks are dropped).

#include <QDate>
#include <QString>
#include <optional>

namespace qor {

// The whole text as a finite decimal number; nothing for any other text, empty included.
std::optional<double> numeroTecleado(const QString& texto);
// The whole text as a whole number; nothing for any other text.
std::optional<int> enteroTecleado(const QString& texto);
// True when the date field holds nothing but its separators and blanks.
bool fechaSinTocar(const QString& texto);
// The text as a day/month/year date; nothing when it is not a valid date.
std::optional<QDate> fechaTecleada(const QString& texto);

}  // namespace qor
