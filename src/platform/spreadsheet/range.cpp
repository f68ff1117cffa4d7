#include "platform/spreadsheet/range.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <cmath>

#include "platform/spreadsheet/spreadsheet_error.h"
#include "platform/spreadsheet/workbook.h"

namespace qor::sheet {

namespace {

// Reading a whole block at once: beyond this many cells the block is refused rather than
// exhausting the memory of the workstation.
constexpr qint64 kMaxBlockCells = 20'000'000;

void checkColor(int color)
{
    if (color < 0 || color > 0xFFFFFF)
        throw SpreadsheetError(QStringLiteral("Color no válido: %1").arg(color));
}

bool filled(const Worksheet& s, const CellRef& c)
{
    const Cell* cell = s.find(c);
    return cell && (!cell->value.isNull() || !s.formula(c).isEmpty());
}

// What the program keeps of a text assigned to a cell.
struct Entry {
    db::Value value;
    QString formula;
    QString dateFormat;  // the format the program gives a cell that receives a date
};

Entry entryOf(const QString& text, const CellStyle& style)
{
    if (style.numberFormat == QLatin1String("@")) return {text, {}, {}};
    if (text.isEmpty()) return {};
    if (text.startsWith(QLatin1Char('\''))) return {text.mid(1), {}, {}};
    if (text.size() > 1 && text.startsWith(QLatin1Char('='))) return {db::Value(), text, {}};

    static const QRegularExpression number(
        QStringLiteral(R"(^\s*([+-]?(?:\d+|\d{1,3}(?:,\d{3})+)(?:\.\d*)?|[+-]?\.\d+)\s*$)"));
    if (const auto m = number.match(text); m.hasMatch()) {
        bool ok = false;
        const double d = m.captured(1).remove(QLatin1Char(',')).toDouble(&ok);
        if (ok && std::isfinite(d)) return {d, {}, {}};
    }
    static const QRegularExpression date(QStringLiteral(
        R"(^\s*(\d{1,2})/(\d{1,2})/(\d{4}|\d{2})(?:\s+(\d{1,2}):(\d{2})(?::(\d{2}))?)?\s*$)"));
    if (const auto m = date.match(text); m.hasMatch()) {
        int year = m.captured(3).toInt();
        if (m.captured(3).size() == 2) year += year < 30 ? 2000 : 1900;
        const QDate d(year, m.captured(2).toInt(), m.captured(1).toInt());
        if (d.isValid()) {
            if (m.captured(4).isEmpty()) return {d, {}, QStringLiteral("dd/mm/yyyy")};
            const QTime t(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
            if (t.isValid()) return {QDateTime(d, t), {}, QStringLiteral("dd/mm/yyyy hh:mm")};
        }
    }
    return {text, {}, {}};
}

// About how many characters the cell shows, for fitting its column.
double shownWidth(const Worksheet& s, const CellRef& c, const Cell& cell)
{
    const CellStyle& st = s.workbook().style(cell.style);
    double chars = 0;
    switch (cell.value.type()) {
    case db::Value::Type::Null: return 0;
    case db::Value::Type::Int:
    case db::Value::Type::Double:
    case db::Value::Type::Numeric: {
        const double v = cell.value.asFloat();
        const int decimals = st.numberFormat.contains(QLatin1Char('.'))
                                 ? int(st.numberFormat.size() - st.numberFormat.lastIndexOf(QLatin1Char('.')) - 1)
                                 : -1;
        QString shown = decimals >= 0 ? QString::number(v, 'f', decimals) : db::formatFloat(v);
        if (st.numberFormat.contains(QLatin1Char(','))) {
            const int digits = int(std::floor(std::log10(std::max(1.0, std::fabs(v))))) + 1;
            chars += (digits - 1) / 3;
        }
        chars += shown.size();
        break;
    }
    default:
        for (const QString& line : cell.value.asString().split(QLatin1Char('\n')))
            chars = std::max(chars, double(line.size()));
    }
    return st.bold ? chars * 1.1 : chars;
}

}  // namespace

Range::Range(Worksheet& sheet, const CellRect& rect) : sheet_(&sheet), rect_(rect) {}

QString Range::address() const
{
    if (rect_.first == rect_.last) return cellName(rect_.first);
    return cellName(rect_.first) + QLatin1Char(':') + cellName(rect_.last);
}

Range Range::next() const
{
    return sheet_->cells(row(), column() + 1);
}

Range Range::currentRegion() const
{
    // The filled cells that touch each other (diagonals included) starting at this block,
    // and any filled cell that touches the rectangle they span, until none is left.
    const Worksheet& s = *sheet_;
    const CellRef last = s.lastCell();
    QSet<qint64> seen;
    std::vector<CellRef> pending;
    auto visit = [&](int row, int col) {
        if (row < 1 || col < 1 || row > last.row || col > last.column || !filled(s, {row, col})) return false;
        const qint64 key = qint64(row) * (kMaxColumns + 1) + col;
        if (seen.contains(key)) return false;
        seen.insert(key);
        pending.push_back({row, col});
        return true;
    };
    CellRect span = rect_;  // the block and the cells found so far
    bool found = false;
    for (bool more = true; more;) {
        more = false;
        for (int row = span.first.row - 1; row <= span.last.row + 1; ++row)
            for (int col = span.first.column - 1; col <= span.last.column + 1; ++col)
                // only the ring around the span can bring new cells (and the block at first)
                if ((!found || !span.contains({row, col})) && visit(row, col)) more = true;
        while (!pending.empty()) {
            const CellRef c = pending.back();
            pending.pop_back();
            span = found ? spanOf({std::min(span.first.row, c.row), std::min(span.first.column, c.column)},
                                  {std::max(span.last.row, c.row), std::max(span.last.column, c.column)})
                         : spanOf(c, c);
            found = true;
            for (int dr = -1; dr <= 1; ++dr)
                for (int dc = -1; dc <= 1; ++dc) visit(c.row + dr, c.column + dc);
        }
        if (found) span = spanOf({std::min(span.first.row, rect_.first.row), std::min(span.first.column, rect_.first.column)},
                                 {std::max(span.last.row, rect_.last.row), std::max(span.last.column, rect_.last.column)});
    }
    if (!found) return *this;
    // the region is what is filled: an empty starting cell at its edge stays out
    int top = kMaxRows + 1, left = kMaxColumns + 1, bottom = 0, right = 0;
    for (const qint64 key : std::as_const(seen)) {
        const int row = int(key / (kMaxColumns + 1)), col = int(key % (kMaxColumns + 1));
        top = std::min(top, row), bottom = std::max(bottom, row);
        left = std::min(left, col), right = std::max(right, col);
    }
    return Range(*sheet_, {{top, left}, {bottom, right}});
}

void Range::activate() const
{
    sheet_->activate();
    sheet_->setActiveCell(rect_.first);
}

db::Value Range::value() const
{
    return sheet_->value(rect_.first);
}

CellMatrix Range::values() const
{
    if (qint64(rect_.rows()) * rect_.columns() > kMaxBlockCells)
        throw SpreadsheetError(QStringLiteral("El bloque %1 es demasiado grande para leerlo de una vez")
                                   .arg(address()));
    CellMatrix m(rect_.rows(), rect_.columns());
    const CellRef last = sheet_->lastCell();
    for (int r = rect_.first.row; r <= std::min(rect_.last.row, last.row); ++r)
        for (int c = rect_.first.column; c <= std::min(rect_.last.column, last.column); ++c)
            if (const Cell* cell = sheet_->find({r, c}))
                m.at(r - rect_.first.row + 1, c - rect_.first.column + 1) = cell->value;
    return m;
}

void Range::setValue(const db::Value& v) const
{
    for (int r = rect_.first.row; r <= rect_.last.row; ++r)
        for (int c = rect_.first.column; c <= rect_.last.column; ++c) {
            const CellRef at{r, c};
            Entry e;
            if (v.isText()) {
                e = entryOf(v.asString(), sheet_->styleOf(at));
            } else {
                e.value = v;
                if (v.type() == db::Value::Type::Date) e.dateFormat = QStringLiteral("dd/mm/yyyy");
                if (v.type() == db::Value::Type::Timestamp) e.dateFormat = QStringLiteral("dd/mm/yyyy hh:mm");
                if (v.type() == db::Value::Type::Time) e.dateFormat = QStringLiteral("hh:mm:ss");
            }
            sheet_->cellAt(at).value = e.value;
            sheet_->setFormula(at, e.formula);
            if (!e.dateFormat.isEmpty() && sheet_->styleOf(at).numberFormat.isEmpty()) {
                CellStyle s = sheet_->styleOf(at);
                s.numberFormat = e.dateFormat;
                sheet_->setStyle(at, s);
            }
        }
}

void Range::restyle(const std::function<void(CellStyle&)>& change) const
{
    for (int r = rect_.first.row; r <= rect_.last.row; ++r)
        for (int c = rect_.first.column; c <= rect_.last.column; ++c) {
            CellStyle s = sheet_->styleOf({r, c});
            change(s);
            sheet_->setStyle({r, c}, s);
        }
}

FontFormat Range::font() const
{
    return FontFormat(*this);
}

InteriorFormat Range::interior() const
{
    return InteriorFormat(*this);
}

BordersFormat Range::borders() const
{
    return BordersFormat(*this);
}

void Range::setNumberFormat(const QString& format) const
{
    restyle([&](CellStyle& s) { s.numberFormat = format == QLatin1String("General") ? QString() : format; });
}

void Range::setHorizontalAlignment(int alignment) const
{
    static const int valid[] = {xlGeneral, xlLeft, xlCenter, xlRight, xlFill, xlJustify, xlCenterAcrossSelection,
                                xlDistributed};
    if (std::find(std::begin(valid), std::end(valid), alignment) == std::end(valid))
        throw SpreadsheetError(QStringLiteral("Alineación horizontal no válida: %1").arg(alignment));
    restyle([&](CellStyle& s) { s.horizontalAlignment = alignment; });
}

void Range::setVerticalAlignment(int alignment) const
{
    static const int valid[] = {xlTop, xlCenter, xlBottom, xlJustify, xlDistributed};
    if (std::find(std::begin(valid), std::end(valid), alignment) == std::end(valid))
        throw SpreadsheetError(QStringLiteral("Alineación vertical no válida: %1").arg(alignment));
    restyle([&](CellStyle& s) { s.verticalAlignment = alignment; });
}

void Range::setWrapText(bool on) const
{
    restyle([&](CellStyle& s) { s.wrapText = on; });
}

void Range::setMergeCells(bool on) const
{
    if (on)
        sheet_->merge(rect_);
    else
        sheet_->unmerge(rect_);
}

bool Range::mergeCells() const
{
    const CellRect* m = sheet_->mergeAt(rect_.first);
    return m && m->contains(rect_.last);
}

void Range::setColumnWidth(double width) const
{
    for (int c = rect_.first.column; c <= rect_.last.column; ++c) sheet_->setColumnWidth(c, width);
}

void Range::setRowHeight(double height) const
{
    for (int r = rect_.first.row; r <= rect_.last.row; ++r) sheet_->setRowHeight(r, height);
}

void Range::autoFit() const
{
    const CellRef last = sheet_->lastCell();
    for (int c = rect_.first.column; c <= rect_.last.column; ++c) {
        double widest = 0;
        for (int r = rect_.first.row; r <= std::min(rect_.last.row, last.row); ++r) {
            const Cell* cell = sheet_->find({r, c});
            if (cell && !sheet_->mergeAt({r, c})) widest = std::max(widest, shownWidth(*sheet_, {r, c}, *cell));
        }
        if (widest > 0) sheet_->setColumnWidth(c, std::min(255.0, std::ceil(widest + 1.5)));
    }
}

void Range::autoFormat(int format) const
{
    constexpr int navy = 0x800000;     // red 0, green 0, blue 128
    constexpr int silver = 0xC0C0C0;
    constexpr int white = 0xFFFFFF;
    if (format != 1 && format != 3)
        throw SpreadsheetError(QStringLiteral("Formato automático no disponible: %1").arg(format));
    const Range region = rect_.first == rect_.last ? currentRegion() : *this;
    const CellRect& r = region.rect();
    const Range titles(*sheet_, {r.first, {r.first.row, r.last.column}});
    titles.font().setBold(true);
    if (format == 3) {
        titles.font().setColor(white);
        titles.interior().setColor(navy);
        if (r.last.row > r.first.row) Range(*sheet_, {{r.first.row + 1, r.first.column}, r.last}).interior().setColor(silver);
    }
    region.autoFit();
}

void FontFormat::setBold(bool on) const
{
    range_.restyle([&](CellStyle& s) { s.bold = on; });
}

void FontFormat::setColor(int color) const
{
    checkColor(color);
    range_.restyle([&](CellStyle& s) { s.fontColor = color; });
}

void InteriorFormat::setColor(int color) const
{
    checkColor(color);
    range_.restyle([&](CellStyle& s) { s.fillColor = color; });
}

void BordersFormat::setColor(int color) const
{
    checkColor(color);
    range_.restyle([&](CellStyle& s) { s.borderColor = color; });
}

}  // namespace qor::sheet
