#pragma once
// The shape of a result: its columns, and rows of values in column order.

#include <QString>
#include <vector>

#include "platform/db/value.h"

namespace qor::db {

struct Column {
    QString name;      // the alias, as callers address the field
    QString field;     // the underlying column, when there is one
    QString relation;  // the underlying table, when there is one
    unsigned sqlType = 0;  // Firebird's SQL_* type without the nullable bit
    int length = 0;        // bytes in the message (text: characters x 4 in UTF8)
    int scale = 0;         // negative for NUMERIC/DECIMAL
    int subType = 0;       // blob sub-type (1: text)
    int charSet = 0;
    bool nullable = true;

    Value::Type valueType() const;
    bool isBlob() const;
    // Characters of a text column (the message length divided by the bytes per character).
    int charLength() const;
};

using Row = std::vector<Value>;

}  // namespace qor::db
