#pragma once
// How a report shows a value: with the display format of its text object when one applies
// to the value's kind (the formats of platform/text/display_format.h), else its plain text.

#include <QString>

#include "platform/db/value.h"

namespace qor::report {

// NULL is empty; numbers take a number format, dates and times a date format; without a
// format (or for texts) the value's own text, dates day first.
QString displayText(const db::Value& value, const QString& format);

}  // namespace qor::report
