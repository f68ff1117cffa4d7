#pragma once
// Cell references in the spreadsheet's A1 notation: column letters and row number, both
// counted from 1 ("A1" is row 1, column 1; "AB12" row 12, column 28).

#include <QString>

namespace qor::sheet {

// The sheet's limits (those of the .xlsx format).
constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;

struct CellRef {
    int row = 0;
    int column = 0;
    bool operator==(const CellRef&) const = default;
};

// A rectangle of cells; a single cell has first == last.
struct CellRect {
    CellRef first;
    CellRef last;
    int rows() const { return last.row - first.row + 1; }
    int columns() const { return last.column - first.column + 1; }
    bool contains(const CellRef& c) const
    {
        return c.row >= first.row && c.row <= last.row && c.column >= first.column && c.column <= last.column;
    }
    bool intersects(const CellRect& o) const
    {
        return first.row <= o.last.row && o.first.row <= last.row && first.column <= o.last.column &&
               o.first.column <= last.column;
    }
    bool operator==(const CellRect&) const = default;
};

// The column letters of a column number: 1 "A", 26 "Z", 27 "AA", 703 "AAA"; empty for 0 or less.
QString columnLetters(int column);
// "B12" -> {12, 2}; blanks and "$" signs are ignored, letters in any case. Throws
// SpreadsheetError for a text that is not a cell of the sheet.
CellRef parseCellRef(const QString& text);
// "A1:C4" or a single cell name.
CellRect parseRangeRef(const QString& text);
// The rectangle spanned by two cells in any order.
CellRect spanOf(const CellRef& a, const CellRef& b);
// {12, 2} -> "B12".
QString cellName(const CellRef& c);

}  // namespace qor::sheet
