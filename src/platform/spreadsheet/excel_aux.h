#pragma once
// TExcelAux: the spreadsheet reader of the importers. They call, in this order:
// ExcelAbrir, ExcelSelHoja(1), ExcelNumFil and ExcelNumCol for the size, ExcelSelRango
// when they need a larger or smaller block, and ExcelLeerCelda for each cell, row by row.
//
//   TExcelAux xl;
//   if (!xl.ExcelAbrir(ruta)) { dialogs().error(...); return; }
//   const auto& datos = xl.ExcelSelHoja(1);
//   for (int fila = 2; fila <= xl.ExcelNumFil(); ++fila)
//       codigo = xl.ExcelLeerCelda(fila, 1, datos);

#include <QString>

#include "platform/spreadsheet/application.h"
#include "platform/spreadsheet/cell_matrix.h"

namespace qor {

class TExcelAux {
public:
    sheet::Application docExcel;
    // Row and column of the last used cell of the sheet chosen by ExcelSelHoja.
    int cantrow = 0;
    int cantcol = 0;
    // The values of the last block read, indexed from 1.
    sheet::CellMatrix rangoMatriz;
    // The chosen sheet (nullptr before ExcelSelHoja).
    sheet::Worksheet* Hoja = nullptr;

    // Opens the workbook read-only; false when it cannot be read (missing file, not a
    // workbook, damaged): ultimoError() says why, in Spanish, for the caller's message.
    bool ExcelAbrir(const QString& ruta);
    const QString& ultimoError() const { return ultimoError_; }
    // Chooses sheet numHoja (from 1), goes to its last used cell, keeps its row and column
    // in cantrow and cantcol, and returns (and keeps) the block from A1 to that cell. An
    // empty sheet gives the block A1 alone. Errors (no such sheet) are raised.
    const sheet::CellMatrix& ExcelSelHoja(int numHoja);
    // Returns (and keeps) the block from A1 to row vfil, column vcol of the active sheet.
    const sheet::CellMatrix& ExcelSelRango(int vfil, int vcol);
    // The element (vfil, vcol) of the block as text ("" for an empty cell, numbers with
    // "." as decimal separator, dates day-first); outside the block it raises.
    QString ExcelLeerCelda(int vfil, int vcol, const sheet::CellMatrix& matriz) const;
    // Row and column of the active cell (after ExcelSelHoja, the last used cell).
    int ExcelNumFil();
    int ExcelNumCol();
    // Closes the workbooks and ends the connection.
    void ExcelCerrar();

private:
    QString ultimoError_;
};

}  // namespace qor
