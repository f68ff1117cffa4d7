// The automation vocabulary over a workbook: what a cell keeps of what it is given, and
// the formats, merges and sizes of blocks.

#include <gtest/gtest.h>

#include "platform/spreadsheet/application.h"
#include "platform/spreadsheet/spreadsheet_error.h"

using namespace qor;
using namespace qor::sheet;

namespace {

struct Entry {
    const char* typed;
    const char* numberFormat;
    db::Value kept;
    const char* formula;
    const char* formatAfter;
};

}  // namespace

TEST(Range, ValuesAreTakenAsTheProgramTakesWhatIsTyped)
{
    const Entry cases[] = {
        {"1234.5", "", 1234.5, "", ""},
        {" -1,234.50 ", "", -1234.5, "", ""},
        {"00123", "", 123.0, "", ""},                       // as typed into a General cell
        {"00123", "@", "00123", "", "@"},                   // a text cell keeps it
        {"'00123", "", "00123", "", ""},                    // the apostrophe marks text
        {".5", "", 0.5, "", ""},
        {"1.2.3", "", "1.2.3", "", ""},
        {"12,34", "", "12,34", "", ""},
        {"15/03/2024", "", QDate(2024, 3, 15), "", "dd/mm/yyyy"},
        {"5/1/24 7:30", "", QDateTime(QDate(2024, 1, 5), QTime(7, 30)), "", "dd/mm/yyyy hh:mm"},
        {"31/02/2024", "", "31/02/2024", "", ""},
        {"15/03/2024", "###,##0.00", QDate(2024, 3, 15), "", "###,##0.00"},  // an explicit format stays
        {"=SUM(A1:A3)", "", db::Value(), "=SUM(A1:A3)", ""},
        {"=1", "@", "=1", "", "@"},
        {"", "", db::Value(), "", ""},
        {"NIT: 900", "", "NIT: 900", "", ""},
    };
    for (const Entry& e : cases) {
        Workbook book;
        Worksheet& s = book.activeSheet();
        const Range c = s.range("C3");
        c.setNumberFormat(e.numberFormat);
        c.setValue(QString::fromUtf8(e.typed));
        EXPECT_EQ(c.value(), e.kept) << e.typed;
        EXPECT_EQ(s.formula({3, 3}), e.formula) << e.typed;
        EXPECT_EQ(s.styleOf({3, 3}).numberFormat, e.formatAfter) << e.typed;
    }

    Workbook book;
    const Range c = book.activeSheet().range("A1");
    c.setValue(7);  // numbers, dates and flags go in as they are
    EXPECT_EQ(c.value(), db::Value(7));
    c.setValue(QDate(2024, 1, 2));
    EXPECT_EQ(book.activeSheet().styleOf({1, 1}).numberFormat, "dd/mm/yyyy");
    c.setValue(db::Value());
    EXPECT_TRUE(c.value().isNull());
}

TEST(Range, BandsMergesAndSizes)
{
    Application excel;
    excel.workbooks().add();
    Range cell = excel.activeCell();
    EXPECT_EQ(cell.address(), "A1");
    for (const char* t : {"CODIGO", "DESCRIPCION", "UNIDAD"}) {
        cell.setValue(t);
        cell = cell.next();
    }
    EXPECT_EQ(cell.address(), "D1");

    Worksheet& s = excel.activeSheet();
    const Range band = excel.range("A1", "C1");
    band.font().setBold(true);
    band.font().setColor(16777215);
    band.interior().setColor(8421376);
    band.borders().setColor(0);
    band.setHorizontalAlignment(xlCenter);
    band.setVerticalAlignment(xlCenter);
    band.setColumnWidth(20);
    s.range("A2:C2").setMergeCells(true);
    s.range("A2").setWrapText(true);
    s.range("B3").setRowHeight(30);

    for (int c = 1; c <= 3; ++c) {
        const CellStyle& st = s.styleOf({1, c});
        EXPECT_TRUE(st.bold);
        EXPECT_EQ(st.fontColor, 16777215);
        EXPECT_EQ(st.fillColor, 8421376);
        EXPECT_EQ(st.borderColor, 0);
        EXPECT_EQ(st.horizontalAlignment, xlCenter);
        EXPECT_EQ(st.verticalAlignment, xlCenter);
        EXPECT_EQ(s.columnWidths().at(c), 20);
    }
    EXPECT_EQ(s.styleOf({1, 4}), CellStyle{});
    EXPECT_EQ(s.value({1, 2}), db::Value("DESCRIPCION"));  // formats leave values alone
    EXPECT_TRUE(s.range("A2:C2").mergeCells());
    EXPECT_FALSE(s.range("A2:D2").mergeCells());
    s.range("B2:D2").setMergeCells(true);  // an overlapping merge absorbs the first
    EXPECT_EQ(s.merges(), std::vector<CellRect>({{{2, 1}, {2, 4}}}));
    EXPECT_TRUE(s.styleOf({2, 1}).wrapText);
    EXPECT_EQ(s.rowHeights().at(3), 30);

    EXPECT_THROW(band.setHorizontalAlignment(3), SpreadsheetError);
    EXPECT_THROW(band.interior().setColor(0x1000000), SpreadsheetError);
    EXPECT_THROW(band.setColumnWidth(300), SpreadsheetError);
    EXPECT_THROW(s.range("XFD1").next(), SpreadsheetError);
    EXPECT_THROW(s.setName("a/b"), SpreadsheetError);
    excel.quit();
    EXPECT_THROW(excel.activeCell(), SpreadsheetError);
}

TEST(Range, CurrentRegionAndTableFormat)
{
    Workbook book;
    Worksheet& s = book.activeSheet();
    s.range("A1").setValue("TITULO");
    s.range("A2").setValue("CODIGO");
    s.range("B2").setValue("NOMBRE LARGO DE LA COLUMNA");
    s.range("E5").setValue("aparte");
    EXPECT_EQ(s.range("C2").currentRegion().address(), "A1:B2");
    EXPECT_EQ(s.range("E5").currentRegion().address(), "E5");
    EXPECT_EQ(s.range("H9").currentRegion().address(), "H9");
    // a cell touching the rectangle joins it even when it touches no filled cell
    for (const char* c : {"H12", "I13", "J14", "K12"}) s.range(c).setValue("x");
    EXPECT_EQ(s.range("H12").currentRegion().address(), "H12:K14");
    EXPECT_EQ(s.range("L13").currentRegion().address(), "H12:K14");  // an empty start at the edge
    EXPECT_EQ(s.range("L15").currentRegion().address(), "L15");

    s.range("C2").autoFormat(3);
    EXPECT_EQ(s.styleOf({1, 1}).fillColor, 0x800000);  // the first row: white bold on navy
    EXPECT_EQ(s.styleOf({1, 1}).fontColor, 0xFFFFFF);
    EXPECT_TRUE(s.styleOf({1, 2}).bold);
    EXPECT_EQ(s.styleOf({2, 2}).fillColor, 0xC0C0C0);
    EXPECT_EQ(s.styleOf({5, 5}), CellStyle{});
    EXPECT_GT(s.columnWidths().at(2), 26);  // fitted to the widest text
    EXPECT_THROW(s.range("A1").autoFormat(2), SpreadsheetError);

    const CellMatrix m = s.range("A1:C3").values();
    EXPECT_EQ(m.rows(), 3);
    EXPECT_EQ(m.at(2, 1), db::Value("CODIGO"));
    EXPECT_TRUE(m.at(3, 3).isNull());
    EXPECT_THROW(m.at(4, 1), SpreadsheetError);
    EXPECT_THROW(s.range("A1:XFD1048576").values(), SpreadsheetError);
}
