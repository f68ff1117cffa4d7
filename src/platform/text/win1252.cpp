#include "platform/text/win1252.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace qor::text {

QByteArray toWin1252(const QString& s)
{
    QByteArray out;
    out.reserve(s.size());
    QStringEncoder enc("windows-1252");
    for (const char32_t cp : s.toUcs4()) {
        const QByteArray b = enc.encode(QString::fromUcs4(&cp, 1));
        out += (enc.hasError() || b.isEmpty()) ? QByteArray("?") : b;
        if (enc.hasError()) enc = QStringEncoder("windows-1252");
    }
    return out;
}

QString fromWin1252(const QByteArray& bytes)
{
    QStringDecoder dec("windows-1252");
    return dec.decode(bytes);
}

QString decodeTextFile(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.mid(3));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString s = utf8.decode(bytes);
    return utf8.hasError() ? fromWin1252(bytes) : s;
}

bool fitsWin1252(const QString& s)
{
    QStringEncoder enc("windows-1252");
    const QByteArray b = enc.encode(s);
    return !enc.hasError() && fromWin1252(b) == s;
}

}  // namespace qor::text
