#pragma once
// The used block of a sheet as text, for assertions: one "a|b|c" line per row.

#include <QStringList>

namespace qor::sheet {
class Worksheet;
}

namespace qor::test {

QStringList sheetRows(const sheet::Worksheet& s);

}  // namespace qor::test
