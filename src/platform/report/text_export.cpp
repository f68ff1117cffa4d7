#include "platform/report/text_export.h"

#include <cmath>
#include <map>

namespace qor::report {

namespace {

void put(std::map<int, QString>& grid, int row, int col, const QString& text)
{
    if (row < 0) row = 0;
    if (col < 0) col = 0;
    QString& line = grid[row];
    if (line.size() < col + text.size()) line = line.leftJustified(col + int(text.size()), QLatin1Char(' '));
    line.replace(col, text.size(), text);
}

}  // namespace

QString exportText(const PreparedReport& report, const TextExportOptions& options)
{
    QString out;
    for (const PreparedPage& page : report.pages) {
        std::map<int, QString> grid;
        for (const PreparedItem& item : page.items) {
            if (item.kind != PreparedItem::Kind::Text || item.text.isEmpty()) continue;
            const int firstRow = int(std::lround(item.rect.top() / options.lineHeight));
            const int left = int(std::lround(item.rect.left() / options.charWidth));
            const int width = std::max(1, int(std::lround(item.rect.width() / options.charWidth)));
            const QStringList lines = item.text.split(QLatin1Char('\n'));
            for (int i = 0; i < lines.size(); ++i) {
                const QString line = lines.at(i).trimmed().isEmpty() ? QString() : lines.at(i);
                if (line.isEmpty()) continue;
                int col = left;
                if (item.style.align == HAlign::Right) col = left + width - int(line.size());
                else if (item.style.align == HAlign::Center) col = left + (width - int(line.size())) / 2;
                put(grid, firstRow + i, col, line);
            }
        }
        const int rows = grid.empty() ? 0 : grid.rbegin()->first + 1;
        for (int r = 0; r < rows; ++r) {
            auto it = grid.find(r);
            QString line = it == grid.end() ? QString() : it->second;
            while (line.endsWith(QLatin1Char(' '))) line.chop(1);
            out += line + QStringLiteral("\r\n");
        }
        if (options.pageBreaks) out += QLatin1Char('\f');
    }
    return out;
}

}  // namespace qor::report
