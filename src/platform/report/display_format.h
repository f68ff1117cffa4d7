#pragma once
// Display formats of report values, written the way layouts and datasets name them:
// numbers as "#,##0.00" (sections "positive;negative;zero", "0" a digit always shown, "#"
// a digit shown when needed, "," thousands, "." decimals, quoted literals) and dates as
// "dd/mm/yyyy hh:nn:ss" ("mmm"/"mmmm" and "ddd"/"dddd" give Spanish names). The decimal
// separator is "." and the thousands separator ",", as on the system's workstations.

#include <QDateTime>
#include <QString>

#include "platform/db/value.h"

namespace qor::report {

// A number written with a number format; halves round away from zero on the decimal text.
QString formatNumber(const QString& format, double value);
// A date and time written with a date format.
QString formatDateTime(const QString& format, const QDateTime& value);
// A value as a report shows it: with the format when one applies to its kind, else its
// plain text (NULL is empty, dates day first).
QString displayText(const db::Value& value, const QString& format);

}  // namespace qor::report
