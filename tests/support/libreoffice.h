#pragma once
// LibreOffice in headless mode, where it is installed, as an independent reader of the
// files the program writes. Tests that need it skip when it is absent.

#include <QString>
#include <QStringList>

namespace qor::test {

bool haveLibreOffice();
// Converts the file into outDir ("csv": comma, double quotes, UTF-8, values as stored;
// "xls": the program's binary workbook). Returns the new file, "" when it failed.
QString libreOfficeConvert(const QString& file, const QString& format, const QString& outDir);
// The lines of a CSV file LibreOffice wrote.
QStringList csvLines(const QString& path);

}  // namespace qor::test
