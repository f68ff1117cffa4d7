#pragma once
// The print source of character printers ("FteRep.txt"): one instruction per line, either
// a positioned text, written  row,column,'text'  (rows from 1, columns from 0, the text is
// everything between the first and the last character after the second comma, so it may
// hold commas and quotes), or a mode command: "pr_enfa()" / "pr_noenfa()" bold on and off,
// "pr_conden()" condensed, "pr_normal()" back to normal, "pr_Extend()" / "pr_NoExtend()"
// expanded on and off. Printer codes go inside texts as escapes of one byte: a backslash
// and three decimal digits ("\164") or "\x" and two hexadecimal digits ("\x0D").

#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

namespace qor::print {

enum class SourceCommand { None, Bold, NoBold, Condensed, Normal, Expanded, NoExpanded };

struct SourceLine {
    enum class Kind { Empty, Command, Text };
    Kind kind = Kind::Empty;
    SourceCommand command = SourceCommand::None;
    int row = 0;
    int column = 0;
    QString text;
};

// A line that is neither a command nor a well-formed positioned text.
class PrintSourceError : public std::runtime_error {
public:
    explicit PrintSourceError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};

// One line of a source; throws PrintSourceError when it is malformed.
SourceLine parseSourceLine(const QString& line, int lineNumber);
std::vector<SourceLine> parseSource(const QStringList& lines);

// The line of a positioned text: row 3, column 10 and TOTAL give 3,10,'TOTAL'.
QString positionedText(int row, int column, const QString& text);
// The line of a command: "pr_conden()".
QString commandLine(SourceCommand command);

}  // namespace qor::print
