#include "platform/print/print_source.h"

namespace qor::print {

namespace {

struct Known {
    const char* text;
    SourceCommand command;
};
constexpr Known kCommands[] = {
    {"pr_enfa()", SourceCommand::Bold},         {"pr_noenfa()", SourceCommand::NoBold},
    {"pr_conden()", SourceCommand::Condensed},  {"pr_normal()", SourceCommand::Normal},
    {"pr_Extend()", SourceCommand::Expanded},   {"pr_NoExtend()", SourceCommand::NoExpanded},
};

int integer(const QString& text, const QString& line, int lineNumber)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok)
        throw PrintSourceError(QStringLiteral("'%1' no es un valor entero válido (línea %2 del archivo de impresión: %3)")
                                   .arg(text, QString::number(lineNumber), line));
    return v;
}

}  // namespace

SourceLine parseSourceLine(const QString& line, int lineNumber)
{
    SourceLine out;
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty()) return out;
    for (const Known& k : kCommands) {
        if (trimmed.compare(QLatin1String(k.text), Qt::CaseInsensitive) == 0) {
            out.kind = SourceLine::Kind::Command;
            out.command = k.command;
            return out;
        }
    }
    const int c1 = line.indexOf(QLatin1Char(','));
    const int c2 = c1 < 0 ? -1 : line.indexOf(QLatin1Char(','), c1 + 1);
    if (c2 < 0)
        throw PrintSourceError(QStringLiteral("'%1' no es un valor entero válido (línea %2 del archivo de impresión)")
                                   .arg(trimmed, QString::number(lineNumber)));
    out.kind = SourceLine::Kind::Text;
    out.row = integer(line.left(c1), line, lineNumber);
    out.column = integer(line.mid(c1 + 1, c2 - c1 - 1), line, lineNumber);
    const QString rest = line.mid(c2 + 1);
    out.text = rest.size() >= 2 ? rest.mid(1, rest.size() - 2) : QString();
    return out;
}

std::vector<SourceLine> parseSource(const QStringList& lines)
{
    std::vector<SourceLine> out;
    out.reserve(std::size_t(lines.size()));
    for (int i = 0; i < lines.size(); ++i) out.push_back(parseSourceLine(lines.at(i), i + 1));
    return out;
}

QString positionedText(int row, int column, const QString& text)
{
    return QStringLiteral("%1,%2,'%3'").arg(row).arg(column).arg(text);
}

QString commandLine(SourceCommand command)
{
    for (const Known& k : kCommands)
        if (k.command == command) return QLatin1String(k.text);
    return {};
}

}  // namespace qor::print
