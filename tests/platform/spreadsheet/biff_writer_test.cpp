// The small worksheet file: its records byte for byte.

#include <gtest/gtest.h>

#include <QBuffer>

#include "platform/spreadsheet/biff_writer.h"
#include "platform/spreadsheet/spreadsheet_error.h"

using namespace qor::sheet;

namespace {
QByteArray hex(const char* h)
{
    return QByteArray::fromHex(QByteArray(h).replace(' ', ""));
}
}  // namespace

TEST(BiffWriter, RecordsByteForByte)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    XlsBeginStream(b, 1234);
    XlsWriteCellLabel(b, 2, 1, QString::fromUtf8("Año"));
    XlsWriteCellLabel(b, 0, 0, "");
    XlsWriteCellNumber(b, 0, 3, 1.5);
    XlsWriteCellNumber(b, 300, 65535, -0.0);
    XlsEndStream(b);
    EXPECT_EQ(b.data().toHex(' '),
              hex("0908 0800 0000 1000 0000 0000"                      // BOF, the build number not written
                  "0402 0b00 0100 0200 0000 0300 41f1 6f"              // LABEL row 1 col 2 "Año" in 1252
                  "0402 0800 0000 0000 0000 0000"                      // empty LABEL
                  "0302 0e00 0300 0000 0000 0000 0000 0000 f83f"       // NUMBER 1.5
                  "0302 0e00 ffff 2c01 0000 0000 0000 0000 0080"       // last row, column 300, -0
                  "0a00 0000")                                         // EOF
                  .toHex(' '));
}

TEST(BiffWriter, LongTextsAndLimits)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    XlsWriteCellLabel(b, 0, 0, QString(300, 'x'));
    ASSERT_EQ(b.data().size(), 12 + 300);  // written whole: the length field holds it
    EXPECT_EQ(b.data().mid(2, 2), hex("3401"));  // record length 308
    EXPECT_EQ(b.data().mid(10, 2), hex("2c01"));  // text length 300

    // a text beyond what a record holds is cut to fit, never wrapped round
    b.buffer().clear();
    b.seek(0);
    XlsWriteCellLabel(b, 0, 0, QString(70000, 'y'));
    EXPECT_EQ(b.data().size(), 12 + kMaxLabelBytes);
    EXPECT_EQ(b.data().mid(2, 2), hex("ffff"));

    // a row the record cannot hold is refused rather than written over row 0
    b.buffer().clear();
    b.seek(0);
    EXPECT_THROW(XlsWriteCellNumber(b, 0, 65536, 1), SpreadsheetError);
    EXPECT_THROW(XlsWriteCellLabel(b, -1, 0, "x"), SpreadsheetError);
    EXPECT_TRUE(b.data().isEmpty());

    QBuffer closed;  // a device that cannot take the bytes
    EXPECT_THROW(XlsBeginStream(closed), SpreadsheetError);
}
