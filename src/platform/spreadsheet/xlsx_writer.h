#pragma once
// Saves a workbook as an .xlsx file: values, formulas, formats, widths, heights, merged
// blocks, sheet names and zoom.

#include <QString>

namespace qor::sheet {

class Workbook;

// Replaces the file only when the whole workbook was written; throws SpreadsheetError.
void writeXlsx(const Workbook& book, const QString& path);

}  // namespace qor::sheet
