// Reading .xls: the program's binary workbook inside its compound-file container through
// FreeXL, and the bare worksheet stream (no container) that this system's small worksheet
// file and old versions of the program write, record by record. FreeXL leaves formula
// cells out; their last results are read from the workbook stream here.

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <optional>
#include <freexl.h>

#include "platform/spreadsheet/compound_file.h"
#include "platform/spreadsheet/spreadsheet_error.h"
#include "platform/spreadsheet/workbook_reader.h"
#include "platform/text/win1252.h"

namespace qor::sheet {

namespace {

QString freexlReason(int code)
{
    switch (code) {
    case FREEXL_FILE_NOT_FOUND: return QStringLiteral("no se encuentra");
    case FREEXL_INSUFFICIENT_MEMORY: return QStringLiteral("no cabe en la memoria");
    case FREEXL_BIFF_UNSELECTED_SHEET:
    case FREEXL_BIFF_ILLEGAL_SHEET_INDEX: return QStringLiteral("tiene una hoja que no se puede leer");
    case FREEXL_UNSUPPORTED_CHARSET:
    case FREEXL_INVALID_CHARACTER: return QStringLiteral("usa una codificación de texto que no se puede leer");
    case FREEXL_CRAFTED_FILE: return QStringLiteral("está dañado o fue alterado");
    default: return QStringLiteral("no es un libro de Excel válido o está dañado");
    }
}

[[noreturn]] void fail(const QString& path, const QString& why)
{
    throw SpreadsheetError(QStringLiteral("El archivo %1 %2").arg(path, why));
}

db::Value fromFreexl(const FreeXL_CellValue& v)
{
    switch (v.type) {
    case FREEXL_CELL_INT: return db::Value(v.value.int_value);
    case FREEXL_CELL_DOUBLE: return db::Value(v.value.double_value);
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT: return QString::fromUtf8(v.value.text_value);
    case FREEXL_CELL_DATE: return QDate::fromString(QString::fromLatin1(v.value.text_value), Qt::ISODate);
    case FREEXL_CELL_DATETIME:
        return QDateTime::fromString(QString::fromLatin1(v.value.text_value), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case FREEXL_CELL_TIME: return QTime::fromString(QString::fromLatin1(v.value.text_value), QStringLiteral("HH:mm:ss"));
    default: return {};
    }
}

QString errorText(int code)
{
    switch (code) {
    case 0x00: return QStringLiteral("#NULL!");
    case 0x07: return QStringLiteral("#DIV/0!");
    case 0x0F: return QStringLiteral("#VALUE!");
    case 0x17: return QStringLiteral("#REF!");
    case 0x1D: return QStringLiteral("#NAME?");
    case 0x24: return QStringLiteral("#NUM!");
    default: return QStringLiteral("#N/A");
    }
}

// A text of the workbook stream: its characters one byte each or UTF-16.
QString biffText(const uchar* p, qsizetype available, int chars, bool wide)
{
    chars = int(std::min<qsizetype>(chars, wide ? available / 2 : available));
    if (wide) {
        QString s(chars, Qt::Uninitialized);
        for (int i = 0; i < chars; ++i) s[i] = QChar(qFromLittleEndian<quint16>(p + 2 * i));
        return s;
    }
    return QString::fromLatin1(reinterpret_cast<const char*>(p), chars);
}

// The last results of the formula cells of each sheet (the workbook format of 1997 on).
void addFormulaResults(const QString& path, Workbook& book)
{
    const QByteArray stream = compoundStream(path, QStringLiteral("Workbook"));
    const auto* p = reinterpret_cast<const uchar*>(stream.constData());
    const qsizetype size = stream.size();
    if (size < 8 || qFromLittleEndian<quint16>(p) != 0x0809 || qFromLittleEndian<quint16>(p + 4) != 0x0600) return;

    struct Sheet {
        quint32 offset;
        QString name;
    };
    std::vector<Sheet> sheets;
    for (qsizetype at = 0; at + 4 <= size;) {
        const quint16 id = qFromLittleEndian<quint16>(p + at), len = qFromLittleEndian<quint16>(p + at + 2);
        const uchar* r = p + at + 4;
        if (at + 4 + len > size || id == 0x000A) break;
        if (id == 0x0085 && len >= 8 && r[5] == 0)  // BOUNDSHEET of a worksheet
            sheets.push_back({qFromLittleEndian<quint32>(r), biffText(r + 8, len - 8, r[6], r[7] & 1)});
        at += 4 + len;
    }
    for (const Sheet& sh : sheets) {
        Worksheet* ws = nullptr;
        for (int n = 1; n <= book.sheetCount(); ++n)
            if (book.worksheets(n).name() == sh.name) ws = &book.worksheets(n);
        if (!ws) continue;
        std::optional<CellRef> pendingText;  // a text result comes in the next record
        for (qsizetype at = sh.offset; at + 4 <= size;) {
            const quint16 id = qFromLittleEndian<quint16>(p + at), len = qFromLittleEndian<quint16>(p + at + 2);
            const uchar* r = p + at + 4;
            if (at + 4 + len > size || id == 0x000A) break;
            at += 4 + len;
            if (id == 0x0207 && pendingText && len >= 3) {  // STRING
                ws->cellAt(*pendingText).value = biffText(r + 3, len - 3, qFromLittleEndian<quint16>(r), r[2] & 1);
                pendingText.reset();
                continue;
            }
            pendingText.reset();
            if (id != 0x0006 || len < 20) continue;  // FORMULA
            const CellRef c{qFromLittleEndian<quint16>(r) + 1, qFromLittleEndian<quint16>(r + 2) + 1};
            if (c.column > kMaxColumns || ws->find(c)) continue;
            const uchar* v = r + 6;
            if (v[6] == 0xFF && v[7] == 0xFF) {
                switch (v[0]) {
                case 0: pendingText = c; break;
                case 1: ws->cellAt(c).value = v[2] != 0; break;
                case 2: ws->cellAt(c).value = errorText(v[2]); break;
                default: break;  // an empty text
                }
            } else {
                double d;
                const quint64 bits = qFromLittleEndian<quint64>(v);
                std::memcpy(&d, &bits, sizeof d);
                ws->cellAt(c).value = d;
            }
        }
    }
}

std::unique_ptr<Workbook> readCompound(const QString& path)
{
    const void* handle = nullptr;
    int rc = freexl_open(QFile::encodeName(path).constData(), &handle);
    if (rc != FREEXL_OK) {
        if (handle) freexl_close(handle);
        fail(path, freexlReason(rc));
    }
    struct Closer {
        const void* h;
        ~Closer() { freexl_close(h); }
    } closer{handle};

    unsigned int info = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == 1)
        fail(path, QStringLiteral("está protegido con contraseña"));
    unsigned int sheets = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0)
        fail(path, QStringLiteral("no tiene hojas"));

    auto book = std::make_unique<Workbook>(Workbook::Empty{});
    for (unsigned short s = 0; s < sheets; ++s) {
        const char* utf8Name = nullptr;
        freexl_get_worksheet_name(handle, s, &utf8Name);
        QString name = utf8Name ? QString::fromUtf8(utf8Name) : QString();
        if (name.isEmpty()) name = QStringLiteral("Hoja%1").arg(s + 1);
        Worksheet& ws = book->addSheet(name);
        if ((rc = freexl_select_active_worksheet(handle, s)) != FREEXL_OK) fail(path, freexlReason(rc));
        unsigned int rows = 0;
        unsigned short columns = 0;
        if ((rc = freexl_worksheet_dimensions(handle, &rows, &columns)) != FREEXL_OK) fail(path, freexlReason(rc));
        if (rows > unsigned(kMaxRows)) fail(path, QStringLiteral("tiene más filas de las que admite una hoja"));
        for (unsigned int r = 0; r < rows; ++r)
            for (unsigned short c = 0; c < columns; ++c) {
                FreeXL_CellValue v;
                if ((rc = freexl_get_cell_value(handle, r, c, &v)) != FREEXL_OK) fail(path, freexlReason(rc));
                if (v.type != FREEXL_CELL_NULL) ws.cellAt({int(r) + 1, int(c) + 1}).value = fromFreexl(v);
            }
    }
    addFormulaResults(path, *book);
    book->markOpened(path, true);
    return book;
}

// RK: a number packed in 32 bits (an integer or the high half of a double, maybe / 100).
double rkValue(quint32 rk)
{
    double d;
    if (rk & 2) {
        d = double(qint32(rk) >> 2);
    } else {
        const quint64 bits = quint64(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&d, &bits, sizeof d);
    }
    return (rk & 1) ? d / 100 : d;
}

std::unique_ptr<Workbook> readStream(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) fail(path, QStringLiteral("no se puede abrir: %1").arg(f.errorString()));
    const QByteArray data = f.readAll();
    auto book = std::make_unique<Workbook>(Workbook::Empty{});
    Worksheet& ws = book->addSheet(QStringLiteral("Hoja1"));
    const auto* p = reinterpret_cast<const uchar*>(data.constData());
    const qsizetype size = data.size();
    bool ended = false;
    for (qsizetype at = 0; at + 4 <= size && !ended;) {
        const quint16 id = qFromLittleEndian<quint16>(p + at);
        const quint16 len = qFromLittleEndian<quint16>(p + at + 2);
        if (at + 4 + len > size) fail(path, QStringLiteral("está incompleto o dañado"));
        const uchar* rec = p + at + 4;
        auto cellOf = [&] { return CellRef{qFromLittleEndian<quint16>(rec) + 1, qFromLittleEndian<quint16>(rec + 2) + 1}; };
        switch (id) {
        case 0x0204:  // LABEL: row, column, format, length, text in code page 1252
            if (len >= 8) {
                const quint16 n = qFromLittleEndian<quint16>(rec + 6);
                if (8 + n > len) fail(path, QStringLiteral("está dañado (texto de celda)"));
                ws.cellAt(cellOf()).value =
                    text::fromWin1252(QByteArray(reinterpret_cast<const char*>(rec + 8), n));
            }
            break;
        case 0x0203:  // NUMBER: row, column, format, double
            if (len >= 14) {
                double d;
                const quint64 bits = qFromLittleEndian<quint64>(rec + 6);
                std::memcpy(&d, &bits, sizeof d);
                ws.cellAt(cellOf()).value = d;
            }
            break;
        case 0x027E:  // RK: row, column, format, packed number
            if (len >= 10) ws.cellAt(cellOf()).value = rkValue(qFromLittleEndian<quint32>(rec + 6));
            break;
        case 0x000A: ended = true; break;  // EOF
        default: break;
        }
        at += 4 + len;
    }
    if (!ended) fail(path, QStringLiteral("está incompleto o dañado"));
    book->markOpened(path, true);
    return book;
}

}  // namespace

std::unique_ptr<Workbook> readXls(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) fail(path, QStringLiteral("no se puede abrir: %1").arg(f.errorString()));
    const QByteArray head = f.read(8);
    f.close();
    if (head.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) return readCompound(path);
    return readStream(path);
}

}  // namespace qor::sheet
