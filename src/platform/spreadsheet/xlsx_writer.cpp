#include "platform/spreadsheet/xlsx_writer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>
#include <map>
#include <xlsxwriter.h>
#include <zip.h>

#include "platform/spreadsheet/spreadsheet_error.h"
#include "platform/spreadsheet/workbook.h"

namespace qor::sheet {

namespace {

// The .xlsx format holds at most this many characters in a cell.
constexpr int kMaxCellText = 32767;

lxw_color_t lxwColor(int color)
{
    const int red = color & 0xFF, green = (color >> 8) & 0xFF, blue = (color >> 16) & 0xFF;
    const lxw_color_t rgb = lxw_color_t((red << 16) | (green << 8) | blue);
    return rgb == 0 ? lxw_color_t(LXW_COLOR_BLACK) : rgb;  // 0 means "unset" to the library
}

uint8_t horizontal(int a)
{
    switch (a) {
    case xlLeft: return LXW_ALIGN_LEFT;
    case xlCenter: return LXW_ALIGN_CENTER;
    case xlRight: return LXW_ALIGN_RIGHT;
    case xlFill: return LXW_ALIGN_FILL;
    case xlJustify: return LXW_ALIGN_JUSTIFY;
    case xlCenterAcrossSelection: return LXW_ALIGN_CENTER_ACROSS;
    case xlDistributed: return LXW_ALIGN_DISTRIBUTED;
    default: return LXW_ALIGN_NONE;
    }
}

uint8_t vertical(int a)
{
    switch (a) {
    case xlTop: return LXW_ALIGN_VERTICAL_TOP;
    case xlCenter: return LXW_ALIGN_VERTICAL_CENTER;
    case xlJustify: return LXW_ALIGN_VERTICAL_JUSTIFY;
    case xlDistributed: return LXW_ALIGN_VERTICAL_DISTRIBUTED;
    default: return LXW_ALIGN_NONE;  // bottom, the default
    }
}

class XlsxFile {
public:
    explicit XlsxFile(const QString& path) : path_(path)
    {
        lxw_workbook_options options{};
        tmpdir_ = QFile::encodeName(QDir::tempPath());
        options.tmpdir = tmpdir_.data();
        wb_ = workbook_new_opt(QFile::encodeName(path).constData(), &options);
        if (!wb_) throw SpreadsheetError(QStringLiteral("No se puede crear el archivo %1").arg(path));
    }
    ~XlsxFile()
    {
        if (wb_) workbook_close(wb_);  // only on an error: the file is discarded
    }

    void write(const Workbook& book)
    {
        for (int n = 1; n <= book.sheetCount(); ++n) writeSheet(book, book.worksheets(n));
        const lxw_error err = workbook_close(wb_);
        wb_ = nullptr;
        if (err != LXW_NO_ERROR)
            throw SpreadsheetError(QStringLiteral("No se pudo escribir el archivo %1: %2")
                                       .arg(path_, QString::fromUtf8(lxw_strerror(err))));
    }

private:
    lxw_format* format(const Workbook& book, int styleId, const QString& dateFormat = {})
    {
        const auto key = std::make_pair(styleId, dateFormat);
        if (const auto it = formats_.find(key); it != formats_.end()) return it->second;
        const CellStyle& s = book.style(styleId);
        lxw_format* f = nullptr;
        if (!(s == CellStyle{}) || !dateFormat.isEmpty()) {
            f = workbook_add_format(wb_);
            if (s.bold) format_set_bold(f);
            if (s.fontColor != kNoColor) format_set_font_color(f, lxwColor(s.fontColor));
            if (s.fillColor != kNoColor) format_set_bg_color(f, lxwColor(s.fillColor));
            if (s.borderColor != kNoColor) {
                format_set_border(f, LXW_BORDER_THIN);
                format_set_border_color(f, lxwColor(s.borderColor));
            }
            if (const uint8_t h = horizontal(s.horizontalAlignment)) format_set_align(f, h);
            if (const uint8_t v = vertical(s.verticalAlignment)) format_set_align(f, v);
            if (s.wrapText) format_set_text_wrap(f);
            const QString numberFormat = s.numberFormat.isEmpty() ? dateFormat : s.numberFormat;
            if (!numberFormat.isEmpty()) format_set_num_format(f, numberFormat.toUtf8().constData());
        }
        formats_.emplace(key, f);
        return f;
    }

    void check(lxw_error err, const Worksheet& s, const CellRef& c)
    {
        if (err != LXW_NO_ERROR)
            throw SpreadsheetError(QStringLiteral("No se pudo escribir la celda %1 de la hoja %2: %3")
                                       .arg(cellName(c), s.name(), QString::fromUtf8(lxw_strerror(err))));
    }

    void writeSheet(const Workbook& book, const Worksheet& s)
    {
        lxw_worksheet* ws = workbook_add_worksheet(wb_, s.name().toUtf8().constData());
        if (!ws) throw SpreadsheetError(QStringLiteral("Nombre de hoja no válido: \"%1\"").arg(s.name()));
        if (&book.activeSheet() == &s) worksheet_activate(ws);
        if (s.zoom() != 100) worksheet_set_zoom(ws, uint16_t(s.zoom()));
        const CellRef active = s.activeCell();
        worksheet_set_selection(ws, lxw_row_t(active.row - 1), lxw_col_t(active.column - 1),
                                lxw_row_t(active.row - 1), lxw_col_t(active.column - 1));
        for (const auto& [col, width] : s.columnWidths())
            worksheet_set_column(ws, lxw_col_t(col - 1), lxw_col_t(col - 1), width, nullptr);
        for (const auto& [row, height] : s.rowHeights()) worksheet_set_row(ws, lxw_row_t(row - 1), height, nullptr);
        // merged blocks first: the cells written after them keep their own formats
        for (const CellRect& m : s.merges())
            check(worksheet_merge_range(ws, lxw_row_t(m.first.row - 1), lxw_col_t(m.first.column - 1),
                                        lxw_row_t(m.last.row - 1), lxw_col_t(m.last.column - 1), "",
                                        format(book, s.find(m.first) ? s.find(m.first)->style : 0)),
                  s, m.first);
        s.forEachCell([&](const CellRef& c, const Cell& cell) { writeCell(book, s, ws, c, cell); });
    }

    void writeCell(const Workbook& book, const Worksheet& s, lxw_worksheet* ws, const CellRef& c, const Cell& cell)
    {
        const auto row = lxw_row_t(c.row - 1);
        const auto col = lxw_col_t(c.column - 1);
        const CellRect* merged = s.mergeAt(c);
        const bool hidden = merged && !(merged->first == c);  // under a merged block only the first cell shows
        const QString formula = s.formula(c);
        if (!formula.isEmpty() && !hidden) {
            check(worksheet_write_formula(ws, row, col, formula.toUtf8().constData(), format(book, cell.style)), s, c);
            return;
        }
        const db::Value& v = cell.value;
        using T = db::Value::Type;
        if (hidden || v.isNull()) {
            check(worksheet_write_blank(ws, row, col, format(book, cell.style)), s, c);
            return;
        }
        switch (v.type()) {
        case T::Bool: check(worksheet_write_boolean(ws, row, col, v.asBoolean(), format(book, cell.style)), s, c); break;
        case T::Int:
        case T::Double:
        case T::Numeric:
            check(worksheet_write_number(ws, row, col, v.asFloat(), format(book, cell.style)), s, c);
            break;
        case T::Date:
            check(worksheet_write_number(ws, row, col, v.asFloat(), format(book, cell.style, QStringLiteral("dd/mm/yyyy"))), s, c);
            break;
        case T::Timestamp:
            check(worksheet_write_number(ws, row, col, v.asFloat(),
                                         format(book, cell.style, QStringLiteral("dd/mm/yyyy hh:mm:ss"))),
                  s, c);
            break;
        case T::Time:
            check(worksheet_write_number(ws, row, col, v.asFloat(), format(book, cell.style, QStringLiteral("hh:mm:ss"))), s, c);
            break;
        default: {
            const QString text = v.asString().left(kMaxCellText);
            check(worksheet_write_string(ws, row, col, text.toUtf8().constData(), format(book, cell.style)), s, c);
        }
        }
    }

    QString path_;
    QByteArray tmpdir_;
    lxw_workbook* wb_ = nullptr;
    std::map<std::pair<int, QString>, lxw_format*> formats_;
};

// The library stores 0 as the result of every formula. Excel computes formulas when it
// opens the file, LibreOffice trusts a stored result: without one it computes them too.
void dropFormulaResults(const QString& path, const Workbook& book)
{
    std::vector<int> sheets;
    for (int n = 1; n <= book.sheetCount(); ++n) {
        bool any = false;
        book.worksheets(n).forEachCell([&](const CellRef& c, const Cell&) {
            any = any || !book.worksheets(n).formula(c).isEmpty();
        });
        if (any) sheets.push_back(n);
    }
    if (sheets.empty()) return;
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), 0, &err);
    if (!z) throw SpreadsheetError(QStringLiteral("No se pudo escribir el archivo %1").arg(path));
    std::vector<QByteArray> parts;  // the library reads them when the archive closes
    parts.reserve(sheets.size());
    for (int n : sheets) {
        const QByteArray name = QStringLiteral("xl/worksheets/sheet%1.xml").arg(n).toUtf8();
        const zip_int64_t index = zip_name_locate(z, name.constData(), 0);
        zip_stat_t st;
        zip_file_t* f = index < 0 || zip_stat_index(z, zip_uint64_t(index), 0, &st) != 0
                            ? nullptr
                            : zip_fopen_index(z, zip_uint64_t(index), 0);
        if (!f) continue;
        QByteArray xml(qsizetype(st.size), Qt::Uninitialized);
        const zip_int64_t got = zip_fread(f, xml.data(), st.size);
        zip_fclose(f);
        if (got != zip_int64_t(st.size)) continue;
        parts.push_back(xml.replace("</f><v>0</v>", "</f>"));
        zip_source_t* src = zip_source_buffer(z, parts.back().constData(), zip_uint64_t(parts.back().size()), 0);
        if (!src || zip_file_replace(z, zip_uint64_t(index), src, ZIP_FL_ENC_UTF_8) < 0) {
            if (src) zip_source_free(src);
            zip_discard(z);
            throw SpreadsheetError(QStringLiteral("No se pudo escribir el archivo %1").arg(path));
        }
    }
    if (zip_close(z) != 0) {
        zip_discard(z);
        throw SpreadsheetError(QStringLiteral("No se pudo escribir el archivo %1").arg(path));
    }
}

}  // namespace

void writeXlsx(const Workbook& book, const QString& path)
{
    const QFileInfo target(path);
    if (!target.absoluteDir().exists())
        throw SpreadsheetError(QStringLiteral("No se puede crear el archivo %1: la carpeta %2 no existe")
                                   .arg(path, target.absolutePath()));
    // written beside the target and put in its place at the end, so that a failure never
    // leaves half a file where the previous one was
    QString partial;
    {
        QTemporaryFile reserve(target.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(target.fileName())));
        if (!reserve.open())
            throw SpreadsheetError(QStringLiteral("No se puede crear el archivo %1: %2").arg(path, reserve.errorString()));
        partial = reserve.fileName();
        reserve.setAutoRemove(false);
    }
    try {
        XlsxFile(partial).write(book);
        dropFormulaResults(partial, book);
        const QFileDevice::Permissions kept =
            target.exists() ? QFile::permissions(path)
                            : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                                  QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
        QFile::setPermissions(partial, kept);
    } catch (...) {
        QFile::remove(partial);
        throw;
    }
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(target.absoluteFilePath()).constData()) != 0) {
        QFile::remove(partial);
        throw SpreadsheetError(QStringLiteral("No se puede reemplazar el archivo %1; puede estar abierto en otro programa")
                                   .arg(path));
    }
}

}  // namespace qor::sheet
