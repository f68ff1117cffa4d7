#include "platform/print/raw_conversion.h"

#include "platform/text/win1252.h"

namespace qor::print {

namespace {

const QString kLineEnd = QStringLiteral("\\x0D\\x0A");

// The printed width of a stretch of the stream: an escape (a backslash and three characters) is one.
int printedWidth(const QString& s)
{
    int width = 0;
    for (int i = 0; i < s.size(); ++i) {
        if (s.at(i) == QLatin1Char('\\') && i + 3 < s.size()) i += 3;
        ++width;
    }
    return width;
}

QString escapeEnye(QString t)
{
    t.replace(QChar(0x00F1), QStringLiteral("\\164"));
    t.replace(QChar(0x00D1), QStringLiteral("\\165"));
    return t;
}

const SourceLine* nextText(const std::vector<SourceLine>& source, std::size_t from)
{
    for (std::size_t i = from; i < source.size(); ++i)
        if (source[i].kind == SourceLine::Kind::Text) return &source[i];
    return nullptr;
}

}  // namespace

QString rawStream(const std::vector<SourceLine>& source, bool lineFeedOnCondensed)
{
    QString out;
    QString pending;
    int current = 0;
    auto flushRow = [&] {
        if (!pending.isEmpty()) out += pending + kLineEnd;
        pending.clear();
    };
    for (std::size_t i = 0; i < source.size(); ++i) {
        const SourceLine& l = source[i];
        if (l.kind == SourceLine::Kind::Empty) continue;
        if (l.kind == SourceLine::Kind::Command) {
            if (l.command == SourceCommand::Condensed) {
                out += pending + (lineFeedOnCondensed ? QStringLiteral("\\x0F\\x0A") : QStringLiteral("\\x0F"));
                pending.clear();
            } else if (l.command == SourceCommand::Normal) {
                out += pending + QStringLiteral("\\x12").repeated(5);
                pending.clear();
            }
            continue;  // bold and expanded type do not exist on the raw path
        }
        const QString t = escapeEnye(l.text);
        const int r = l.row;
        const int c = std::max(0, l.column);
        if (r == current) {
            const int width = printedWidth(pending);
            if (width < c) pending += QString(c - width, QLatin1Char(' '));
            pending += t;
        } else if (r == current + 1 || r < current) {
            flushRow();
            pending = QString(c, QLatin1Char(' ')) + t;
        } else {
            const int gap = r - current - 1;
            if (l.text == QLatin1String(" ")) {
                const SourceLine* next = nextText(source, i + 1);
                if (next && next->row != r) {  // the page-end mark: one row with a blank
                    flushRow();
                    out += QStringLiteral(" ") + kLineEnd;
                    current = r;
                    continue;
                }
                if (!next) {  // the end of the source: feed the rest of the page
                    flushRow();
                    if (c > 0) out += QString(c, QLatin1Char(' ')) + QLatin1Char(' ');
                    out += kLineEnd.repeated(gap);
                    current = r;
                    continue;
                }
            }
            flushRow();
            out += kLineEnd.repeated(gap);
            pending = QString(c, QLatin1Char(' ')) + t;
        }
        current = r;
    }
    out += pending;
    return out;
}

std::optional<QByteArray> decodeEscapes(const QString& stream)
{
    QByteArray out;
    QString run;
    for (int i = 0; i < stream.size();) {
        const QChar c = stream.at(i);
        if (c != QLatin1Char('\\')) {
            run += c;
            ++i;
            continue;
        }
        out += text::toWin1252(run);
        run.clear();
        if (i + 3 >= stream.size()) return std::nullopt;
        bool ok = false;
        int value = 0;
        const QChar a = stream.at(i + 1);
        if (a == QLatin1Char('x') || a == QLatin1Char('X')) {
            const QString hex = stream.mid(i + 2, 2);
            ok = hex.size() == 2 && hex.at(0).isLetterOrNumber() && hex.at(1).isLetterOrNumber();
            if (ok) value = hex.toInt(&ok, 16);
        } else {
            const QString dec = stream.mid(i + 1, 3);
            ok = dec.size() == 3 && dec.at(0).isDigit() && dec.at(1).isDigit() && dec.at(2).isDigit();
            if (ok) value = dec.toInt(&ok, 10);
        }
        if (!ok) return std::nullopt;
        out += char(value & 0xFF);
        i += 4;
    }
    out += text::toWin1252(run);
    return out;
}

QByteArray plainCopy(const std::vector<SourceLine>& source)
{
    static const QByteArray lineEnd("\r\n");
    static const QString drawer = QStringLiteral("CHR(27)+CHR(112)+CHR(0)+CHR(100)+CHR(250)");
    static const QString codes[] = {QStringLiteral("CHR(13)"), QStringLiteral("CHR(10)"), QStringLiteral("CHR(27)"),
                                    QStringLiteral("CHR(105)")};
    QByteArray out;
    QString pending;
    int current = 0;
    auto writeRow = [&] { out += lineEnd + text::toWin1252(pending); };
    for (const SourceLine& l : source) {
        if (l.kind == SourceLine::Kind::Empty) continue;
        if (l.kind == SourceLine::Kind::Command) {
            if (l.command == SourceCommand::Condensed) {
                out += char(15);
            } else if (l.command == SourceCommand::Normal) {
                writeRow();
                out += lineEnd.repeated(4);
                out += QByteArray("\x1Bi\x12", 3) + lineEnd;
                pending.clear();
            }
            continue;
        }
        if (l.text.contains(drawer)) {
            out += QByteArray("\x1B\x70\x00\x64\xFA", 5) + lineEnd;
            continue;
        }
        const int r = l.row;
        const int c = std::max(0, l.column);
        bool code = false;
        for (const QString& k : codes) code = code || l.text.contains(k);
        if (code && r <= current + 1) {
            if (!pending.isEmpty()) {
                writeRow();
                pending = l.text;
            }
            out += lineEnd;
        } else if (r == current) {
            if (pending.size() < c) pending += QString(c - pending.size(), QLatin1Char(' '));
            pending += l.text;
        } else if (r == current + 1 || r < current) {
            writeRow();
            pending = QString(c, QLatin1Char(' ')) + l.text;
        } else {
            writeRow();
            for (int k = r - current - 1; k > 0; --k) out += ' ' + lineEnd;
            pending = QString(c, QLatin1Char(' ')) + l.text;
        }
        current = r;
    }
    if (!pending.isEmpty()) writeRow();
    return out;
}

}  // namespace qor::print
