#pragma once
// Comparisons and formats of field values that sorting, Locate and grids share.

#include <QString>

#include "platform/data/field.h"

namespace qor::data {

// Orders two values of one field: NULL first, numbers by magnitude, texts by code point
// (or ignoring case), dates and times in time order. Returns <0, 0 or >0.
int compareValues(const db::Value& a, const db::Value& b, bool caseInsensitive = false);

// Locate's test of a field's value against a searched value: texts ignoring case and/or
// as a prefix, other types after converting the searched value to the field's type.
bool locateMatches(const db::Value& fieldValue, const FieldDef& f, const db::Value& wanted,
                   bool caseInsensitive, bool partialKey);

// A number with a display format of the workstation: "#,##0.00", "0.00", "###,##0",
// literal prefixes and suffixes; "," groups thousands and "." is the decimal point.
QString formatNumber(double v, const QString& format);
// A date or time with a display format such as "dd/mm/yyyy", "dd/mm/yy hh:nn".
QString formatDateTime(const QDateTime& v, const QString& format);
// The text a grid shows for the value of a field.
QString displayText(const db::Value& v, const FieldDef& f);

}  // namespace qor::data
