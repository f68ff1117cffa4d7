#pragma once
// Display formats, written the way layouts, dataset fields and printed masks name them:
// numbers as "#,##0.00" (sections "positive;negative;zero", "0" a digit always shown, "#"
// a digit shown when needed, "," thousands, "." decimals, quoted literals) and dates as
// "dd/mm/yyyy hh:nn:ss" ("mmm"/"mmmm" and "ddd"/"dddd" give Spanish names). The decimal
// separator is "." and the thousands separator ",", as on the system's workstations,
// whatever the locale. Reports, grids, field editors and fixed-width texts all write
// through these.

#include <QDateTime>
#include <QString>

namespace qor::text {

// A number written with a number format. It is rounded to the format's decimals half away
// from zero on its decimal text (15 significant digits, as redondea rounds), so 2.675
// gives 2.68. A negative number without a section of its own gets its minus sign in front
// of everything, literals included; a number that rounds to zero never shows one. An
// empty format writes the number plainly.
QString formatNumber(const QString& format, double value);
// A date and time written with a date format ("mm" right after an hour is minutes).
QString formatDateTime(const QString& format, const QDateTime& value);

}  // namespace qor::text
