#pragma once
// Named ":PARAM" parameters of the statement texts. The text is scanned outside string
// literals, quoted identifiers and comments; each ":NAME" becomes a "?" marker and its
// upper-cased name is remembered in order (a name may repeat). A bare "?" stays a
// positional parameter with an empty name.

#include <QString>
#include <vector>

namespace qor::db {

struct NamedSql {
    QString sql;                 // the text handed to Firebird
    std::vector<QString> names;  // one per "?" marker, in order; "" for a bare "?"
};

NamedSql parseNamedParams(const QString& sql);

// Where the quoted text or comment that starts at position i ends (one past it), or -1
// when none starts there. Shared by the scanners of statements and scripts.
enum class SqlSpan { Quoted, LineComment, BlockComment };
int sqlSpanEnd(const QString& sql, int i, SqlSpan* kind = nullptr);

}  // namespace qor::db
