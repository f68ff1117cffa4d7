#include "support/sheet_rows.h"

#include "platform/spreadsheet/workbook.h"

namespace qor::test {

QStringList sheetRows(const sheet::Worksheet& s)
{
    QStringList out;
    for (int r = 1; r <= s.lastCell().row; ++r) {
        QStringList cells;
        for (int c = 1; c <= s.lastCell().column; ++c) cells << s.value({r, c}).asString();
        out << cells.join('|');
    }
    return out;
}

}  // namespace qor::test
