// The importers' reader over a workbook saved by the writer: size, block and cells.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/spreadsheet/excel_aux.h"
#include "platform/spreadsheet/spreadsheet_error.h"

using namespace qor;
using namespace qor::sheet;

TEST(ExcelAux, ImporterReadsSizeBlockAndCells)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("precios.xlsx");
    {
        Workbook book;
        Worksheet& s = book.activeSheet();
        s.range("A1").setValue("CODIGO");
        s.range("B1").setValue("PRECIO");
        s.range("A2").setNumberFormat("@");
        s.range("A2").setValue("0001");
        s.range("B2").setValue(1500.25);
        s.range("A3").setValue("0002");  // a General cell: the program keeps the number
        s.range("C4").setValue(QDate(2024, 12, 31));
        book.addSheet("Vacia");
        book.saveAs(path);
    }

    TExcelAux xl;
    ASSERT_TRUE(xl.ExcelAbrir(path)) << xl.ultimoError().toStdString();
    const CellMatrix& datos = xl.ExcelSelHoja(1);
    EXPECT_EQ(xl.cantrow, 4);
    EXPECT_EQ(xl.cantcol, 3);
    EXPECT_EQ(xl.ExcelNumFil(), 4);
    EXPECT_EQ(xl.ExcelNumCol(), 3);
    EXPECT_EQ(xl.Hoja->name(), "Hoja1");
    EXPECT_EQ(xl.ExcelLeerCelda(1, 1, datos), "CODIGO");
    EXPECT_EQ(xl.ExcelLeerCelda(2, 1, datos), "0001");
    EXPECT_EQ(xl.ExcelLeerCelda(2, 2, datos), "1500.25");
    EXPECT_EQ(xl.ExcelLeerCelda(3, 1, datos), "2");
    EXPECT_EQ(xl.ExcelLeerCelda(4, 3, datos), "31/12/2024");
    EXPECT_EQ(xl.ExcelLeerCelda(4, 1, datos), "");
    EXPECT_THROW(xl.ExcelLeerCelda(5, 1, datos), SpreadsheetError);
    EXPECT_THROW(xl.ExcelLeerCelda(0, 1, datos), SpreadsheetError);

    const CellMatrix& bloque = xl.ExcelSelRango(2, 2);
    EXPECT_EQ(bloque.rows(), 2);
    EXPECT_EQ(bloque.columns(), 2);
    EXPECT_EQ(xl.ExcelLeerCelda(2, 2, xl.rangoMatriz), "1500.25");
    EXPECT_EQ(xl.ExcelSelRango(6, 5).rows(), 6);  // a larger block reads empty beyond the data
    EXPECT_THROW(xl.ExcelSelRango(0, 1), SpreadsheetError);

    xl.ExcelSelHoja(2);  // an empty sheet: its last cell is A1
    EXPECT_EQ(xl.cantrow, 1);
    EXPECT_EQ(xl.cantcol, 1);
    EXPECT_EQ(xl.ExcelLeerCelda(1, 1, xl.rangoMatriz), "");
    EXPECT_THROW(xl.ExcelSelHoja(3), SpreadsheetError);

    xl.ExcelCerrar();
    EXPECT_EQ(xl.Hoja, nullptr);
    EXPECT_THROW(xl.ExcelSelHoja(1), SpreadsheetError);
}

TEST(ExcelAux, OpeningAFileThatCannotBeReadIsFalseWithTheReason)
{
    QTemporaryDir dir;
    TExcelAux xl;
    EXPECT_FALSE(xl.ExcelAbrir(dir.filePath("falta.xlsx")));
    EXPECT_EQ(xl.ultimoError(), "No se encuentra el archivo " + dir.filePath("falta.xlsx"));
    EXPECT_THROW(xl.ExcelSelHoja(1), SpreadsheetError);
}
