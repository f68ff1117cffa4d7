#include "platform/spreadsheet/cell_ref.h"

#include <algorithm>

#include "platform/spreadsheet/spreadsheet_error.h"

namespace qor::sheet {

QString columnLetters(int column)
{
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    QString result;
    while (column > 0) {
        result.prepend(letters[(column - 1) % 26]);
        column = (column - 1) / 26;
    }
    return result;
}

CellRef parseCellRef(const QString& text)
{
    QString t = text.trimmed().toUpper();
    t.remove(QLatin1Char('$'));
    int i = 0;
    qint64 column = 0;
    while (i < t.size() && t[i] >= QLatin1Char('A') && t[i] <= QLatin1Char('Z') && column <= kMaxColumns) {
        column = column * 26 + (t[i].unicode() - 'A' + 1);
        ++i;
    }
    bool ok = false;
    const QStringView digits = QStringView(t).mid(i);
    const qint64 row = digits.isEmpty() || !digits[0].isDigit() ? 0 : digits.toLongLong(&ok);
    if (!ok || i == 0 || column > kMaxColumns || row < 1 || row > kMaxRows)
        throw SpreadsheetError(QStringLiteral("Referencia de celda no válida: \"%1\"").arg(text));
    return {int(row), int(column)};
}

CellRect parseRangeRef(const QString& text)
{
    const int colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0) {
        const CellRef c = parseCellRef(text);
        return {c, c};
    }
    return spanOf(parseCellRef(text.left(colon)), parseCellRef(text.mid(colon + 1)));
}

CellRect spanOf(const CellRef& a, const CellRef& b)
{
    return {{std::min(a.row, b.row), std::min(a.column, b.column)},
            {std::max(a.row, b.row), std::max(a.column, b.column)}};
}

QString cellName(const CellRef& c)
{
    return columnLetters(c.column) + QString::number(c.row);
}

}  // namespace qor::sheet
