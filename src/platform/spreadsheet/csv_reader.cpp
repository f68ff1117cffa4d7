// Reading .csv: the fields of each line, quoted or not, into the cells of one sheet. The
// separator is the one the first line uses most (";" as the program writes it with
// Spanish settings, "," or tab); the text is UTF-8 when it is valid UTF-8, else code page
// 1252. Every value stays text as written: codes keep their leading zeros.

#include <QFile>
#include <QFileInfo>

#include "platform/spreadsheet/spreadsheet_error.h"
#include "platform/spreadsheet/workbook_reader.h"
#include "platform/text/win1252.h"

namespace qor::sheet {

namespace {

QChar separatorOf(const QString& s)
{
    int semicolons = 0, commas = 0, tabs = 0;
    bool quoted = false;
    for (const QChar ch : s) {
        if (ch == QLatin1Char('"')) quoted = !quoted;
        if (quoted) continue;
        if (ch == QLatin1Char('\n') || ch == QLatin1Char('\r')) break;
        if (ch == QLatin1Char(';')) ++semicolons;
        if (ch == QLatin1Char(',')) ++commas;
        if (ch == QLatin1Char('\t')) ++tabs;
    }
    if (tabs > semicolons && tabs > commas) return QLatin1Char('\t');
    if (commas > semicolons) return QLatin1Char(',');
    return QLatin1Char(';');
}

}  // namespace

std::unique_ptr<Workbook> readCsv(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw SpreadsheetError(QStringLiteral("No se puede abrir el archivo %1: %2").arg(path, f.errorString()));
    const QString s = text::decodeTextFile(f.readAll());
    const QChar sep = separatorOf(s);

    auto book = std::make_unique<Workbook>(Workbook::Empty{});
    QString name = QFileInfo(path).completeBaseName().left(31);
    static const QString forbidden = QStringLiteral("[]:*?/\\");
    for (QChar& ch : name)
        if (forbidden.contains(ch)) ch = QLatin1Char('_');
    Worksheet& ws = book->addSheet(name.isEmpty() ? QStringLiteral("Hoja1") : name);

    int row = 1, column = 1;
    QString field;
    bool quoted = false;
    auto put = [&] {
        if (!field.isEmpty()) ws.cellAt({row, column}).value = field;
        field.clear();
    };
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar ch = s[i];
        if (quoted) {
            if (ch != QLatin1Char('"')) {
                field += ch;
            } else if (i + 1 < s.size() && s[i + 1] == QLatin1Char('"')) {
                field += ch;
                ++i;
            } else {
                quoted = false;
            }
        } else if (ch == QLatin1Char('"')) {
            quoted = true;
        } else if (ch == sep) {
            put();
            if (++column > kMaxColumns)
                throw SpreadsheetError(QStringLiteral("El archivo %1 tiene más columnas de las que admite una hoja").arg(path));
        } else if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) {
            if (ch == QLatin1Char('\r') && i + 1 < s.size() && s[i + 1] == QLatin1Char('\n')) ++i;
            put();
            column = 1;
            if (++row > kMaxRows && i + 1 < s.size())
                throw SpreadsheetError(QStringLiteral("El archivo %1 tiene más filas de las que admite una hoja").arg(path));
        } else {
            field += ch;
        }
    }
    put();
    book->markOpened(path, true);
    return book;
}

}  // namespace qor::sheet
