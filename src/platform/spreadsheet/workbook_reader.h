#pragma once
// Reads a workbook the user supplies: .xlsx, .xls (the binary workbook of the program,
// also the small worksheet file this system writes) or .csv. Only values come in (with
// dates as dates); formats are not read. Every failure is a SpreadsheetError whose text
// says, in Spanish, which file and why.

#include <QString>
#include <memory>

#include "platform/spreadsheet/workbook.h"

namespace qor::sheet {

// Chooses the reader by the file's content (its extension for .csv).
std::unique_ptr<Workbook> readWorkbook(const QString& path);

std::unique_ptr<Workbook> readXlsx(const QString& path);
std::unique_ptr<Workbook> readXls(const QString& path);
std::unique_ptr<Workbook> readCsv(const QString& path);

}  // namespace qor::sheet
