#include "app/startup/admin_bd_file.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include "platform/text/small_text_file.h"
#include "platform/text/win1252.h"

namespace qor {

QString normalizedKey(const QString& key)
{
    return key.trimmed().toUpper();
}

namespace {

bool matches(const QString& line, const QString& key)
{
    return line.trimmed().toUpper().startsWith(key);
}

QString valueOf(const QString& line)
{
    const QString t = line.trimmed();
    return t.mid(t.indexOf(QLatin1Char('=')) + 1).trimmed();
}

}  // namespace

bool AdminBdFile::exists() const
{
    return QFileInfo(path_).isFile();
}

std::optional<QStringList> AdminBdFile::lines()
{
    const std::optional<QByteArray> read = text::readSmallTextFile(path_, &error_);
    if (!read) return std::nullopt;
    const QByteArray& bytes = *read;
    lineEnd_ = bytes.contains("\r\n") ? QByteArray("\r\n") : QByteArray("\n");
    // written by hand on a Windows machine, the file may come in its code page
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    utf8_ = !utf8.hasError();
    if (!utf8_) text = text::fromWin1252(bytes);
    QStringList out = text.split(QLatin1Char('\n'));
    if (!out.isEmpty() && out.last().isEmpty()) out.removeLast();
    for (QString& l : out)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    return out;
}

QString AdminBdFile::lastValue(const QStringList& lines, const QString& key)
{
    QString value;
    for (const QString& l : lines)
        if (matches(l, key)) value = valueOf(l);
    return value;
}

std::optional<QString> AdminBdFile::firstValue(const QStringList& lines, const QString& key)
{
    for (const QString& l : lines)
        if (matches(l, key) && l.contains(QLatin1Char('='))) return valueOf(l);
    return std::nullopt;
}

bool AdminBdFile::replace(const QString& key, const QString& value)
{
    const std::optional<QStringList> current = lines();
    if (!current) return false;
    QStringList out;
    bool found = false;
    for (const QString& l : *current) {
        if (matches(l, key)) {
            out << key + value;
            found = true;
        } else {
            out << l;
        }
    }
    if (!found) out << key + value;

    QSaveFile f(path_);
    if (!f.open(QIODevice::WriteOnly)) {
        error_ = f.errorString();
        return false;
    }
    for (const QString& l : out) f.write((utf8_ ? l.toUtf8() : text::toWin1252(l)) + lineEnd_);
    if (!f.commit()) {
        error_ = f.errorString();
        return false;
    }
    return true;
}

}  // namespace qor
