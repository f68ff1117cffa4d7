#pragma once
// A block of cells of a sheet, as the spreadsheet program's automation interface offers it:
// a cell by its A1 name or a block between two cells, the cell to the right (next), the
// value, the font, fill and border colours, alignment, number format, merging, widths
// and heights. A Range is a light handle: copy it freely while its workbook lives.
//
//   Range cell = excel.activeCell();
//   cell.setValue("CODIGO");
//   cell = cell.next();
//   Range band = sheet.range("A6", "I6");
//   band.font().setBold(true);
//   band.font().setColor(16777215);
//   band.interior().setColor(8421376);
//   band.borders().setColor(0);
//   band.setHorizontalAlignment(xlCenter);

#include <QString>
#include <functional>

#include "platform/db/value.h"
#include "platform/spreadsheet/cell_matrix.h"
#include "platform/spreadsheet/cell_ref.h"

namespace qor::sheet {

struct CellStyle;
class Worksheet;
class FontFormat;
class InteriorFormat;
class BordersFormat;

class Range {
public:
    Range(Worksheet& sheet, const CellRect& rect);

    Worksheet& worksheet() const { return *sheet_; }
    const CellRect& rect() const { return rect_; }
    int row() const { return rect_.first.row; }
    int column() const { return rect_.first.column; }
    // "B2" or "B2:D4".
    QString address() const;

    // The cell to the right of the block's first cell.
    Range next() const;
    // The block's cells (the block itself), as in "Cells.NumberFormat".
    Range cells() const { return *this; }
    // The block of filled cells around this one, bounded by empty rows and columns.
    Range currentRegion() const;
    // Makes the first cell the active cell and its sheet the active sheet.
    void activate() const;

    // The value of the first cell (NULL when empty).
    db::Value value() const;
    // The values of the whole block.
    CellMatrix values() const;
    // Every cell of the block takes the value. A text is taken as the program takes what
    // is typed: in a cell formatted "@" it stays text; otherwise a number ("1234.5",
    // "1,234.50") becomes a number, a day-first date ("15/03/2024") a date, a text that
    // starts with "=" a formula and one that starts with an apostrophe the text after it.
    void setValue(const db::Value& v) const;

    FontFormat font() const;
    InteriorFormat interior() const;
    BordersFormat borders() const;
    void setNumberFormat(const QString& format) const;
    void setHorizontalAlignment(int alignment) const;  // xlLeft, xlCenter, xlRight, ...
    void setVerticalAlignment(int alignment) const;    // xlTop, xlCenter, xlBottom, ...
    void setWrapText(bool on) const;
    void setMergeCells(bool on) const;
    bool mergeCells() const;
    // Width of the block's columns, in characters; height of its rows, in points.
    void setColumnWidth(double width) const;
    void setRowHeight(double height) const;
    // Fits the width of the block's columns to what their cells show.
    void autoFit() const;
    // The program's automatic table formats on the block (on its current region when the
    // block is one cell): 1 classic 1 (bold titles), 3 classic 3 (white bold titles on
    // navy, grey body). The columns are fitted to their contents.
    void autoFormat(int format) const;

    // Changes the format of every cell of the block.
    void restyle(const std::function<void(CellStyle&)>& change) const;

private:
    Worksheet* sheet_;
    CellRect rect_;
};

class FontFormat {
public:
    explicit FontFormat(Range r) : range_(r) {}
    void setBold(bool on) const;
    void setColor(int color) const;

private:
    Range range_;
};

class InteriorFormat {
public:
    explicit InteriorFormat(Range r) : range_(r) {}
    void setColor(int color) const;

private:
    Range range_;
};

class BordersFormat {
public:
    explicit BordersFormat(Range r) : range_(r) {}
    // Thin lines of that colour around every cell of the block.
    void setColor(int color) const;

private:
    Range range_;
};

}  // namespace qor::sheet
