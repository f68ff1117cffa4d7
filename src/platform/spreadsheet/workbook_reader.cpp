#include "platform/spreadsheet/workbook_reader.h"

#include <QFile>
#include <QFileInfo>

#include "platform/spreadsheet/spreadsheet_error.h"

namespace qor::sheet {

std::unique_ptr<Workbook> readWorkbook(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        throw SpreadsheetError(QStringLiteral("No se encuentra el archivo %1").arg(path));
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw SpreadsheetError(QStringLiteral("No se puede abrir el archivo %1: %2").arg(path, f.errorString()));
    const QByteArray head = f.read(8);
    f.close();

    const QString ext = info.suffix().toLower();
    if (head.startsWith("PK\x03\x04")) return readXlsx(path);
    if (head.startsWith("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")) return readXls(path);
    // a worksheet stream without the container: its first record is a BOF
    if (head.size() >= 4 && head[1] >= 0 && head[1] <= 8 && head[0] == '\x09' && (head[1] & 1) == 0)
        return readXls(path);
    if (ext == QLatin1String("csv") || ext == QLatin1String("txt")) return readCsv(path);
    throw SpreadsheetError(QStringLiteral("El archivo %1 no es un libro de Excel (.xlsx, .xls) ni un archivo .csv")
                               .arg(path));
}

}  // namespace qor::sheet
