// An independent reader of what the writers produce: LibreOffice, where it is installed,
// converts the files to CSV (and the .xlsx to the program's binary .xls, which comes back
// through our reader).

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/spreadsheet/biff_writer.h"
#include "platform/spreadsheet/range.h"
#include "platform/spreadsheet/workbook.h"
#include "platform/spreadsheet/workbook_reader.h"
#include "support/libreoffice.h"

using namespace qor;
using namespace qor::sheet;

namespace {

class LibreOfficeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!test::haveLibreOffice()) GTEST_SKIP() << "LibreOffice no está instalado";
    }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(LibreOfficeTest, OpensTheXlsxWithTheSameCells)
{
    const QString path = dir.filePath("libro.xlsx");
    {
        Workbook book;
        Worksheet& s = book.activeSheet();
        s.range("A1:C1").setMergeCells(true);
        s.range("A1").setValue(QString::fromUtf8("INFORME DE PRODUCTOS"));
        s.range("A2").setValue("CODIGO");
        s.range("B2").setValue(QString::fromUtf8("DESCRIPCIÓN"));
        s.range("C2").setValue("VALOR");
        s.range("A2:C2").interior().setColor(8421376);
        s.range("A3").setNumberFormat("@");
        s.range("A3").setValue("00123");
        s.range("B3").setValue("Tornillo, \"acero\"");
        s.range("C3").setNumberFormat("###,###,###,##0.00");
        s.range("C3").setValue(1234.5);
        s.range("C4").setValue("=C3*2");
        s.range("A4").setValue(QString::fromUtf8("=B3&\" y más\""));
        s.range("B4").setValue("=1/0");
        book.saveAs(path);
    }
    const QString csv = test::libreOfficeConvert(path, "csv", dir.filePath("csv"));
    ASSERT_FALSE(csv.isEmpty());
    EXPECT_EQ(test::csvLines(csv), QStringList({QString::fromUtf8("INFORME DE PRODUCTOS,,"),
                                                QString::fromUtf8("CODIGO,DESCRIPCIÓN,VALOR"),
                                                "00123,\"Tornillo, \"\"acero\"\"\",1234.5",
                                                QString::fromUtf8("\"Tornillo, \"\"acero\"\" y más\",#DIV/0!,2469")}));

    // the program's binary format, read back (FreeXL, and the formula results by hand)
    const QString xls = test::libreOfficeConvert(path, "xls", dir.filePath("xls"));
    ASSERT_FALSE(xls.isEmpty());
    const auto book = readWorkbook(xls);
    const Worksheet& s = book->worksheets(1);
    EXPECT_EQ(s.value({1, 1}), db::Value("INFORME DE PRODUCTOS"));
    EXPECT_EQ(s.value({2, 2}).asString(), QString::fromUtf8("DESCRIPCIÓN"));
    EXPECT_EQ(s.value({3, 1}), db::Value("00123"));
    EXPECT_EQ(s.value({3, 3}).asFloat(), 1234.5);
    EXPECT_EQ(s.value({4, 3}), db::Value(2469.0));
    EXPECT_EQ(s.value({4, 1}).asString(), QString::fromUtf8("Tornillo, \"acero\" y más"));
    EXPECT_EQ(s.value({4, 2}), db::Value("#DIV/0!"));
}

TEST_F(LibreOfficeTest, OpensTheSmallWorksheetFile)
{
    const QString path = dir.filePath("hoja.xls");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    XlsBeginStream(f);
    XlsWriteCellLabel(f, 0, 0, QString::fromUtf8("AÑO"));
    XlsWriteCellLabel(f, 1, 0, "VALOR");
    XlsWriteCellLabel(f, 0, 1, "00123");
    XlsWriteCellNumber(f, 1, 1, -1234.5);
    XlsWriteCellLabel(f, 0, 2, QString(300, 'x'));
    XlsEndStream(f);
    f.close();
    const QString csv = test::libreOfficeConvert(path, "csv", dir.filePath("csv"));
    ASSERT_FALSE(csv.isEmpty());
    EXPECT_EQ(test::csvLines(csv), QStringList({QString::fromUtf8("AÑO,VALOR"), "00123,-1234.5", QString(300, 'x') + ","}));
}
