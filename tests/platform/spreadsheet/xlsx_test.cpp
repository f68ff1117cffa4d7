// Workbooks saved as .xlsx: the values come back through the reader and the formats are
// in the file's parts.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <pugixml.hpp>
#include <zip.h>

#include "platform/spreadsheet/range.h"
#include "platform/spreadsheet/spreadsheet_error.h"
#include "platform/spreadsheet/workbook.h"
#include "platform/spreadsheet/workbook_reader.h"

using namespace qor;
using namespace qor::sheet;

namespace {

// One part of the saved archive.
std::string part(const QString& path, const char* name)
{
    int err = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &err);
    if (!z) return {};
    std::string out;
    if (zip_file_t* f = zip_fopen(z, name, 0)) {
        char buf[4096];
        for (zip_int64_t n; (n = zip_fread(f, buf, sizeof buf)) > 0;) out.append(buf, std::size_t(n));
        zip_fclose(f);
    }
    zip_discard(z);
    return out;
}

}  // namespace

TEST(Xlsx, ValuesComeBackAsWritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("libro.xlsx");
    {
        Workbook book;
        Worksheet& s = book.activeSheet();
        s.setName("Datos");
        s.range("A1").setValue(QString::fromUtf8("Año, \"comillas\" & <etiquetas>\nsegunda línea"));
        s.range("B1").setNumberFormat("@");
        s.range("B1").setValue("00123");
        s.range("C1").setValue(-1234.5);
        s.range("D1").setValue(QDate(2024, 2, 29));
        s.range("E1").setValue(QDateTime(QDate(2024, 3, 1), QTime(13, 45, 10)));
        s.range("F1").setValue(true);
        s.range("G1").setValue("=C1*2");
        s.range("A3").font().setBold(true);  // formatted, empty: still a used cell
        s.range("B2").setValue(QString(40000, 'z'));
        s.range("H1:I1").setValue("igual");
        s.range("H1:I1").setMergeCells(true);
        Worksheet& other = book.addSheet("Otra");
        other.range("B4").setValue(1e15);
        other.activate();
        EXPECT_FALSE(book.saved());
        book.saveAs(path);
        EXPECT_TRUE(book.saved());
        EXPECT_EQ(book.fullName(), path);
    }

    const auto book = readWorkbook(path);
    ASSERT_EQ(book->sheetCount(), 2);
    EXPECT_EQ(&book->activeSheet(), &book->worksheets(2));
    const Worksheet& s = book->worksheets(1);
    EXPECT_EQ(s.name(), "Datos");
    EXPECT_EQ(s.value({1, 1}).asString(), QString::fromUtf8("Año, \"comillas\" & <etiquetas>\nsegunda línea"));
    EXPECT_EQ(s.value({1, 2}), db::Value("00123"));
    EXPECT_EQ(s.value({1, 3}), db::Value(-1234.5));
    EXPECT_EQ(s.value({1, 4}), db::Value(QDate(2024, 2, 29)));
    EXPECT_EQ(s.value({1, 5}), db::Value(QDateTime(QDate(2024, 3, 1), QTime(13, 45, 10))));
    EXPECT_EQ(s.value({1, 6}), db::Value(true));
    EXPECT_EQ(s.formula({1, 7}), "=C1*2");
    EXPECT_EQ(s.value({1, 8}), db::Value("igual"));
    EXPECT_TRUE(s.value({1, 9}).isNull());  // under a merge only the first cell shows
    EXPECT_EQ(s.value({2, 2}).asString().size(), 32767);  // the most a cell holds
    EXPECT_EQ(s.lastCell(), (CellRef{3, 8}));  // the hidden cell of the merge holds nothing
    EXPECT_EQ(book->worksheets(2).value({4, 2}).asString(), "1E+15");
}

TEST(Xlsx, FormatsReachTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("formato.xlsx");
    Workbook book;
    Worksheet& s = book.activeSheet();
    const Range band = s.range("A6", "C6");
    band.setMergeCells(true);
    band.font().setBold(true);
    band.font().setColor(16777215);
    band.interior().setColor(8421376);  // red 0, green 128, blue 128
    band.borders().setColor(0);
    band.setHorizontalAlignment(xlCenter);
    band.setVerticalAlignment(xlCenter);
    band.setValue("TITULO");
    s.range("B7").setNumberFormat("###,###,###,##0.00");
    s.range("B7").setValue(1234.5);
    s.range("C7").setColumnWidth(20);
    s.range("C7").setRowHeight(30);
    s.range("C7").setWrapText(true);
    s.setZoom(85);
    book.saveAs(path);

    pugi::xml_document styles, sheet;
    ASSERT_TRUE(styles.load_string(part(path, "xl/styles.xml").c_str()));
    ASSERT_TRUE(sheet.load_string(part(path, "xl/worksheets/sheet1.xml").c_str()));
    EXPECT_TRUE(styles.select_node("//fill/patternFill/fgColor[@rgb='FF008080']"));
    EXPECT_TRUE(styles.select_node("//font[b]/color[@rgb='FFFFFFFF']"));
    EXPECT_TRUE(styles.select_node("//border/left[@style='thin']/color[@rgb='FF000000']"));
    EXPECT_TRUE(styles.select_node("//numFmt[@formatCode='###,###,###,##0.00']"));
    EXPECT_TRUE(styles.select_node("//xf/alignment[@horizontal='center'][@vertical='center']"));
    EXPECT_TRUE(styles.select_node("//xf/alignment[@wrapText='1']"));
    EXPECT_TRUE(sheet.select_node("//mergeCell[@ref='A6:C6']"));
    EXPECT_TRUE(sheet.select_node("//col[@min='3'][@max='3'][@width]"));
    EXPECT_TRUE(sheet.select_node("//row[@r='7'][@ht='30']"));
    EXPECT_TRUE(sheet.select_node("//sheetView[@zoomScale='85']"));
    // every cell of the band carries the band's format, the hidden ones too
    const auto a6 = sheet.select_node("//c[@r='A6']").node().attribute("s").as_int();
    EXPECT_GT(a6, 0);
    EXPECT_EQ(sheet.select_node("//c[@r='C6']").node().attribute("s").as_int(), a6);
}

TEST(Xlsx, SavingFailsClearlyAndKeepsThePreviousFile)
{
    QTemporaryDir dir;
    Workbook book;
    book.activeSheet().range("A1").setValue("uno");
    try {
        book.saveAs(dir.filePath("no/existe/libro.xlsx"));
        ADD_FAILURE();
    } catch (const SpreadsheetError& e) {
        EXPECT_TRUE(e.text().startsWith("No se puede crear el archivo ")) << e.text().toStdString();
    }
    EXPECT_THROW(book.save(), SpreadsheetError);  // never saved: no name to save under

    const QString path = dir.filePath("libro.xlsx");
    book.saveAs(path);
    book.activeSheet().range("A1").setValue("dos");
    book.save();
    EXPECT_EQ(readWorkbook(path)->worksheets(1).value({1, 1}), db::Value("dos"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"libro.xlsx"}));
}
