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

// The text a grid shows for the value of a field: its display format (the formats of
// platform/text/display_format.h) by the field's type.
QString displayText(const db::Value& v, const FieldDef& f);

}  // namespace qor::data
