// Column letters and A1 references.

#include <gtest/gtest.h>

#include "platform/spreadsheet/cell_ref.h"
#include "platform/spreadsheet/spreadsheet_error.h"

using namespace qor::sheet;

TEST(CellRef, ColumnLettersBothWays)
{
    const std::pair<int, const char*> cases[] = {{1, "A"},    {26, "Z"},    {27, "AA"},     {28, "AB"},
                                                 {52, "AZ"},  {702, "ZZ"},  {703, "AAA"},   {16384, "XFD"},
                                                 {0, ""},     {-5, ""}};
    for (const auto& [n, letters] : cases) {
        EXPECT_EQ(columnLetters(n), letters) << n;
        if (n > 0) {
            EXPECT_EQ(parseCellRef(QString(letters) + "7"), (CellRef{7, n})) << letters;
        }
    }
}

TEST(CellRef, ReferencesAndBlocks)
{
    EXPECT_EQ(parseCellRef(" b12 "), (CellRef{12, 2}));
    EXPECT_EQ(parseCellRef("$AB$3"), (CellRef{3, 28}));
    EXPECT_EQ(cellName({12, 2}), "B12");
    EXPECT_EQ(parseRangeRef("A1:C4"), (CellRect{{1, 1}, {4, 3}}));
    EXPECT_EQ(parseRangeRef("C4:A1"), (CellRect{{1, 1}, {4, 3}}));
    EXPECT_EQ(parseRangeRef("D5"), (CellRect{{5, 4}, {5, 4}}));
    for (const char* bad : {"", "A", "12", "A0", "1A", "A1B", "XFE1", "A1048577", "A-1", "Ñ1", "AAAAAAAAAAAAAAAA1"})
        EXPECT_THROW(parseCellRef(bad), SpreadsheetError) << bad;
    try {
        parseCellRef("A0");
    } catch (const SpreadsheetError& e) {
        EXPECT_EQ(e.text(), "Referencia de celda no válida: \"A0\"");
    }
}
