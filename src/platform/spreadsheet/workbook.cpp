#include "platform/spreadsheet/workbook.h"

#include <algorithm>

#include "platform/spreadsheet/range.h"
#include "platform/spreadsheet/spreadsheet_error.h"
#include "platform/spreadsheet/xlsx_writer.h"

namespace qor::sheet {

namespace {
void checkCell(const CellRef& c)
{
    if (c.row < 1 || c.row > kMaxRows || c.column < 1 || c.column > kMaxColumns)
        throw SpreadsheetError(QStringLiteral("La celda (fila %1, columna %2) está fuera de la hoja")
                                   .arg(c.row)
                                   .arg(c.column));
}
}  // namespace

// --- Worksheet ---------------------------------------------------------------------------

Worksheet::Worksheet(Workbook& book, QString name) : book_(&book), name_(std::move(name)) {}

void Worksheet::setName(const QString& name)
{
    static const QString forbidden = QStringLiteral("[]:*?/\\");
    const bool bad = name.isEmpty() || name.size() > 31 ||
                     std::any_of(name.begin(), name.end(), [](QChar ch) { return forbidden.contains(ch); });
    if (bad) throw SpreadsheetError(QStringLiteral("Nombre de hoja no válido: \"%1\"").arg(name));
    for (int i = 1; i <= book_->sheetCount(); ++i) {
        const Worksheet& other = book_->worksheets(i);
        if (&other != this && other.name().compare(name, Qt::CaseInsensitive) == 0)
            throw SpreadsheetError(QStringLiteral("Ya existe una hoja con el nombre \"%1\"").arg(name));
    }
    name_ = name;
    book_->markChanged();
}

void Worksheet::setZoom(int percent)
{
    if (percent < 10 || percent > 400)
        throw SpreadsheetError(QStringLiteral("El zoom debe estar entre 10 y 400"));
    zoom_ = percent;
    book_->markChanged();
}

Range Worksheet::range(const QString& ref)
{
    return Range(*this, parseRangeRef(ref));
}

Range Worksheet::range(const QString& first, const QString& last)
{
    return Range(*this, spanOf(parseCellRef(first), parseCellRef(last)));
}

Range Worksheet::cells(int row, int column)
{
    checkCell({row, column});
    return Range(*this, {{row, column}, {row, column}});
}

Range Worksheet::columns(int column)
{
    checkCell({1, column});
    return Range(*this, {{1, column}, {std::max(1, lastRow_), column}});
}

void Worksheet::activate()
{
    book_->activate(*this);
}

const Cell* Worksheet::find(const CellRef& c) const
{
    if (c.row < 1 || c.row > int(rows_.size())) return nullptr;
    const auto& row = rows_[std::size_t(c.row - 1)];
    if (c.column < 1 || c.column > int(row.size())) return nullptr;
    const Cell& cell = row[std::size_t(c.column - 1)];
    return cell.used() ? &cell : nullptr;
}

Cell& Worksheet::cellAt(const CellRef& c)
{
    checkCell(c);
    if (int(rows_.size()) < c.row) rows_.resize(std::size_t(c.row));
    auto& row = rows_[std::size_t(c.row - 1)];
    if (int(row.size()) < c.column) row.resize(std::size_t(c.column));
    Cell& cell = row[std::size_t(c.column - 1)];
    if (!cell.used()) cell.style = 0;
    lastRow_ = std::max(lastRow_, c.row);
    lastColumn_ = std::max(lastColumn_, c.column);
    book_->markChanged();
    return cell;
}

db::Value Worksheet::value(const CellRef& c) const
{
    const Cell* cell = find(c);
    return cell ? cell->value : db::Value();
}

const CellStyle& Worksheet::styleOf(const CellRef& c) const
{
    const Cell* cell = find(c);
    return book_->style(cell ? cell->style : 0);
}

void Worksheet::setStyle(const CellRef& c, const CellStyle& s)
{
    cellAt(c).style = book_->styleId(s);
}

QString Worksheet::formula(const CellRef& c) const
{
    const auto it = formulas_.find(keyOf(c));
    return it == formulas_.end() ? QString() : it->second;
}

void Worksheet::setFormula(const CellRef& c, const QString& formula)
{
    cellAt(c);
    if (formula.isEmpty())
        formulas_.erase(keyOf(c));
    else
        formulas_[keyOf(c)] = formula;
}

void Worksheet::setColumnWidth(int column, double width)
{
    checkCell({1, column});
    if (width < 0 || width > 255)
        throw SpreadsheetError(QStringLiteral("El ancho de columna debe estar entre 0 y 255"));
    columnWidths_[column] = width;
    book_->markChanged();
}

void Worksheet::setRowHeight(int row, double height)
{
    checkCell({row, 1});
    if (height < 0 || height > 409)
        throw SpreadsheetError(QStringLiteral("El alto de fila debe estar entre 0 y 409"));
    rowHeights_[row] = height;
    book_->markChanged();
}

void Worksheet::merge(const CellRect& r)
{
    if (r.first == r.last) return;
    // as the program does: a block that overlaps others absorbs them
    CellRect joined = r;
    for (bool grew = true; grew;) {
        grew = false;
        for (auto it = merges_.begin(); it != merges_.end();) {
            if (it->intersects(joined)) {
                joined = spanOf(CellRef{std::min(joined.first.row, it->first.row),
                                        std::min(joined.first.column, it->first.column)},
                                CellRef{std::max(joined.last.row, it->last.row),
                                        std::max(joined.last.column, it->last.column)});
                it = merges_.erase(it);
                grew = true;
            } else {
                ++it;
            }
        }
    }
    merges_.push_back(joined);
    book_->markChanged();
}

void Worksheet::unmerge(const CellRect& r)
{
    std::erase_if(merges_, [&](const CellRect& m) { return m.intersects(r); });
    book_->markChanged();
}

const CellRect* Worksheet::mergeAt(const CellRef& c) const
{
    for (const CellRect& m : merges_)
        if (m.contains(c)) return &m;
    return nullptr;
}

// --- Workbook ----------------------------------------------------------------------------

Workbook::Workbook(Empty)
{
    styles_.push_back(CellStyle{});
    styleIds_[CellStyle{}.key()] = 0;
}

Workbook::Workbook() : Workbook(Empty{})
{
    addSheet(QStringLiteral("Hoja1"));
    saved_ = false;
}

Worksheet& Workbook::worksheets(int number)
{
    return const_cast<Worksheet&>(std::as_const(*this).worksheets(number));
}

const Worksheet& Workbook::worksheets(int number) const
{
    if (number < 1 || number > sheetCount())
        throw SpreadsheetError(QStringLiteral("El libro no tiene la hoja %1").arg(number));
    return *sheets_[std::size_t(number - 1)];
}

Worksheet& Workbook::addSheet(const QString& name)
{
    sheets_.push_back(std::make_unique<Worksheet>(*this, QString()));
    Worksheet& s = *sheets_.back();
    try {
        s.setName(name);
    } catch (...) {
        sheets_.pop_back();
        throw;
    }
    return s;
}

void Workbook::activate(const Worksheet& sheet)
{
    for (std::size_t i = 0; i < sheets_.size(); ++i)
        if (sheets_[i].get() == &sheet) active_ = int(i);
}

int Workbook::styleId(const CellStyle& s)
{
    const auto it = styleIds_.find(s.key());
    if (it != styleIds_.end()) return it->second;
    styles_.push_back(s);
    const int id = int(styles_.size()) - 1;
    styleIds_.emplace(s.key(), id);
    return id;
}

void Workbook::saveAs(const QString& path)
{
    writeXlsx(*this, path);
    path_ = path;
    saved_ = true;
    readOnly_ = false;
}

void Workbook::save()
{
    if (path_.isEmpty())
        throw SpreadsheetError(QStringLiteral("El libro no tiene nombre de archivo; use Guardar como"));
    if (readOnly_)
        throw SpreadsheetError(QStringLiteral("El libro %1 se abrió como solo lectura").arg(path_));
    saveAs(path_);
}

void Workbook::markOpened(const QString& path, bool readOnly)
{
    path_ = path;
    readOnly_ = readOnly;
    saved_ = true;
}

}  // namespace qor::sheet
