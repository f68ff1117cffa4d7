#pragma once
// The workbook as the spreadsheet program holds it while the program fills it: sheets of
// cells with values and formats, column widths, row heights and merged blocks. The
// automation vocabulary (Range, Application) works on it; the .xlsx writer saves it and
// the readers fill it from files.

#include <QString>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/db/value.h"
#include "platform/spreadsheet/cell_ref.h"

namespace qor::sheet {

class Range;
class Workbook;

// The spreadsheet program's alignment constants.
constexpr int xlGeneral = 1;
constexpr int xlFill = 5;
constexpr int xlCenterAcrossSelection = 7;
constexpr int xlCenter = -4108;
constexpr int xlLeft = -4131;
constexpr int xlRight = -4152;
constexpr int xlTop = -4160;
constexpr int xlBottom = -4107;
constexpr int xlJustify = -4130;
constexpr int xlDistributed = -4117;

// A colour left to the program (automatic font, no fill, no borders).
constexpr int kNoColor = -1;

// Colours are the spreadsheet's colour numbers: red + 256 x green + 65536 x blue.
struct CellStyle {
    bool bold = false;
    int fontColor = kNoColor;
    int fillColor = kNoColor;
    int borderColor = kNoColor;  // thin borders on the four sides of the cell
    int horizontalAlignment = xlGeneral;
    int verticalAlignment = xlBottom;
    QString numberFormat;  // empty: "General"
    bool wrapText = false;

    auto key() const
    {
        return std::make_tuple(bold, fontColor, fillColor, borderColor, horizontalAlignment,
                               verticalAlignment, numberFormat, wrapText);
    }
    bool operator==(const CellStyle& o) const { return key() == o.key(); }
};

struct Cell {
    db::Value value;  // NULL: empty
    int style = -1;   // index into the workbook's styles; -1: a cell never used
    bool used() const { return style >= 0; }
};

class Worksheet {
public:
    Worksheet(Workbook& book, QString name);
    Worksheet(const Worksheet&) = delete;
    Worksheet& operator=(const Worksheet&) = delete;

    Workbook& workbook() const { return *book_; }
    const QString& name() const { return name_; }
    // Sheet names follow the program's rules: 1 to 31 characters, none of []:*?/\ .
    void setName(const QString& name);
    int zoom() const { return zoom_; }
    void setZoom(int percent);

    // Automation: cells and blocks of this sheet (references as "A1", "B2:D4").
    Range range(const QString& ref);
    Range range(const QString& first, const QString& last);
    Range cells(int row, int column);
    // The whole used part of a column, for widths and auto-fit.
    Range columns(int column);
    // Makes this sheet the workbook's active one.
    void activate();
    CellRef activeCell() const { return activeCell_; }
    void setActiveCell(const CellRef& c) { activeCell_ = c; }

    // The cells.
    const Cell* find(const CellRef& c) const;  // nullptr for a cell never used
    Cell& cellAt(const CellRef& c);            // creates it; marks the workbook changed
    db::Value value(const CellRef& c) const;
    const CellStyle& styleOf(const CellRef& c) const;
    void setStyle(const CellRef& c, const CellStyle& s);
    // A formula ("=SUM(A1:A3)") kept beside the cell's value; empty when none.
    QString formula(const CellRef& c) const;
    void setFormula(const CellRef& c, const QString& formula);
    // The last used cell: the highest row and the highest column that hold a used cell
    // ({0, 0} for an empty sheet).
    CellRef lastCell() const { return {lastRow_, lastColumn_}; }
    // Calls the visitor with every used cell, row by row.
    template <typename F>
    void forEachCell(F&& visit) const
    {
        for (int r = 0; r < int(rows_.size()); ++r)
            for (int c = 0; c < int(rows_[r].size()); ++c)
                if (rows_[r][c].used()) visit(CellRef{r + 1, c + 1}, rows_[r][c]);
    }

    // Layout: widths in characters of the standard font, heights in points.
    const std::map<int, double>& columnWidths() const { return columnWidths_; }
    void setColumnWidth(int column, double width);
    const std::map<int, double>& rowHeights() const { return rowHeights_; }
    void setRowHeight(int row, double height);
    const std::vector<CellRect>& merges() const { return merges_; }
    void merge(const CellRect& r);
    void unmerge(const CellRect& r);
    // The merged block that holds the cell, if any.
    const CellRect* mergeAt(const CellRef& c) const;

private:
    static qint64 keyOf(const CellRef& c) { return qint64(c.row) * kMaxColumns + c.column; }

    Workbook* book_;
    QString name_;
    int zoom_ = 100;
    CellRef activeCell_{1, 1};
    std::vector<std::vector<Cell>> rows_;  // [row - 1][column - 1]
    std::map<qint64, QString> formulas_;
    int lastRow_ = 0;
    int lastColumn_ = 0;
    std::map<int, double> columnWidths_;
    std::map<int, double> rowHeights_;
    std::vector<CellRect> merges_;
};

class Workbook {
public:
    // A new workbook has one sheet, "Hoja1".
    Workbook();
    // An empty workbook for the readers, which add the file's sheets.
    struct Empty {};
    explicit Workbook(Empty);
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    int sheetCount() const { return int(sheets_.size()); }
    // Sheet by number from 1; throws for a number the workbook does not have.
    Worksheet& worksheets(int number);
    const Worksheet& worksheets(int number) const;
    Worksheet& addSheet(const QString& name);
    Worksheet& activeSheet() const { return *sheets_[std::size_t(active_)]; }
    void activate(const Worksheet& sheet);

    // Formats are shared: cells hold the index of theirs.
    int styleId(const CellStyle& s);
    const CellStyle& style(int id) const { return styles_[std::size_t(id < 0 ? 0 : id)]; }

    // The file of the workbook: empty for a new one not yet saved.
    const QString& fullName() const { return path_; }
    // False when the workbook changed since it was opened or last saved.
    bool saved() const { return saved_; }
    bool readOnly() const { return readOnly_; }
    // Saves as .xlsx under the path, which becomes the workbook's file.
    void saveAs(const QString& path);
    // Saves into its own file (a read-only or never-saved workbook cannot).
    void save();

    // For the readers: the file it came from, unchanged.
    void markOpened(const QString& path, bool readOnly);
    void markChanged() { saved_ = false; }

private:
    std::vector<std::unique_ptr<Worksheet>> sheets_;
    int active_ = 0;
    std::vector<CellStyle> styles_;
    std::map<decltype(std::declval<CellStyle>().key()), int> styleIds_;
    QString path_;
    bool saved_ = true;
    bool readOnly_ = false;
};

}  // namespace qor::sheet
