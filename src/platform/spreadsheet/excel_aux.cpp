#include "platform/spreadsheet/excel_aux.h"

#include "platform/spreadsheet/spreadsheet_error.h"

namespace qor {

bool TExcelAux::ExcelAbrir(const QString& ruta)
{
    ultimoError_.clear();
    try {
        docExcel.workbooks().open(ruta, true);
        return true;
    } catch (const sheet::SpreadsheetError& e) {
        ultimoError_ = e.text();
    } catch (const std::exception& e) {
        ultimoError_ = QStringLiteral("No se pudo leer el archivo %1: %2").arg(ruta, QString::fromUtf8(e.what()));
    }
    return false;
}

const sheet::CellMatrix& TExcelAux::ExcelSelHoja(int numHoja)
{
    sheet::Worksheet& hoja = docExcel.activeWorkbook().worksheets(numHoja);
    hoja.activate();
    Hoja = &hoja;
    sheet::CellRef last = hoja.lastCell();
    if (last.row == 0) last = {1, 1};
    hoja.setActiveCell(last);
    cantrow = last.row;
    cantcol = last.column;
    rangoMatriz = sheet::Range(hoja, {{1, 1}, last}).values();
    return rangoMatriz;
}

const sheet::CellMatrix& TExcelAux::ExcelSelRango(int vfil, int vcol)
{
    sheet::Worksheet& hoja = docExcel.activeSheet();
    const sheet::Range corner = hoja.cells(vfil, vcol);  // refuses a cell outside the sheet
    rangoMatriz = sheet::Range(hoja, sheet::spanOf({1, 1}, corner.rect().first)).values();
    return rangoMatriz;
}

QString TExcelAux::ExcelLeerCelda(int vfil, int vcol, const sheet::CellMatrix& matriz) const
{
    return matriz.at(vfil, vcol).asString();
}

int TExcelAux::ExcelNumFil()
{
    return docExcel.activeCell().row();
}

int TExcelAux::ExcelNumCol()
{
    return docExcel.activeCell().column();
}

void TExcelAux::ExcelCerrar()
{
    docExcel.quit();
    Hoja = nullptr;
}

}  // namespace qor
