#include "platform/spreadsheet/biff_writer.h"

#include <QtEndian>
#include <cstring>

#include "platform/spreadsheet/spreadsheet_error.h"
#include "platform/text/win1252.h"

namespace qor::sheet {

namespace {

void put16(QByteArray& b, int v)
{
    char le[2];
    qToLittleEndian<quint16>(quint16(v), le);
    b.append(le, 2);
}

void write(QIODevice& stream, const QByteArray& record)
{
    if (stream.write(record) != record.size())
        throw SpreadsheetError(QStringLiteral("No se pudo escribir la hoja de cálculo: %1").arg(stream.errorString()));
}

// A position a record can hold: a larger sheet cannot be written in this format, and
// wrapping the number round would put the cell over another one.
void checkCell(int col, int row)
{
    if (row < 0 || row > kMaxBiffIndex)
        throw SpreadsheetError(QStringLiteral("La hoja de cálculo admite hasta %1 filas; los datos tienen más")
                                   .arg(kMaxBiffIndex + 1));
    if (col < 0 || col > kMaxBiffIndex)
        throw SpreadsheetError(QStringLiteral("La hoja de cálculo admite hasta %1 columnas; los datos tienen más")
                                   .arg(kMaxBiffIndex + 1));
}

}  // namespace

void XlsBeginStream(QIODevice& stream, int)
{
    QByteArray r;
    for (int v : {0x0809, 8, 0, 0x0010, 0, 0}) put16(r, v);
    write(stream, r);
}

void XlsWriteCellLabel(QIODevice& stream, int ACol, int ARow, const QString& AValue)
{
    checkCell(ACol, ARow);
    const QByteArray text = qor::text::toWin1252(AValue).left(kMaxLabelBytes);
    QByteArray r;
    for (int v : {0x0204, 8 + int(text.size()), ARow, ACol, 0, int(text.size())}) put16(r, v);
    r.append(text);
    write(stream, r);
}

void XlsWriteCellNumber(QIODevice& stream, int ACol, int ARow, double AValue)
{
    checkCell(ACol, ARow);
    QByteArray r;
    for (int v : {0x0203, 14, ARow, ACol, 0}) put16(r, v);
    quint64 bits;
    std::memcpy(&bits, &AValue, sizeof bits);
    char le[8];
    qToLittleEndian<quint64>(bits, le);
    r.append(le, 8);
    write(stream, r);
}

void XlsEndStream(QIODevice& stream)
{
    QByteArray r;
    put16(r, 0x000A);
    put16(r, 0);
    write(stream, r);
}

}  // namespace qor::sheet
