#include "support/mime_reader.h"

#include <QRegularExpression>

namespace qor::test {

namespace {

MimePart readPart(const QByteArray& raw)
{
    MimePart p;
    const qsizetype split = raw.indexOf("\r\n\r\n");
    const QByteArray head = raw.left(split);
    QByteArray body = split < 0 ? QByteArray() : raw.mid(split + 4);
    QByteArray unfolded = head;
    unfolded.replace("\r\n ", " ");
    unfolded.replace("\r\n\t", " ");
    for (const QByteArray& line : unfolded.split('\n')) {
        const QByteArray l = line.trimmed();
        const qsizetype colon = l.indexOf(':');
        if (colon > 0) p.headers.insert(l.left(colon).toLower(), l.mid(colon + 1).trimmed());
    }
    if (p.headers.value("content-transfer-encoding").toLower() == "base64") {
        body.replace("\r\n", "");
        p.content = QByteArray::fromBase64(body);
    } else {
        p.content = body;
    }
    return p;
}

}  // namespace

QString MimePart::header(const QByteArray& name) const
{
    return decodeHeader(headers.value(name.toLower()));
}

QString decodeHeader(const QByteArray& value)
{
    static const QRegularExpression word(QStringLiteral("=\\?UTF-8\\?B\\?([A-Za-z0-9+/=]*)\\?=\\s*"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QString v = QString::fromUtf8(value);
    QByteArray bytes;
    qsizetype at = 0;
    auto it = word.globalMatch(v);
    QString out;
    while (it.hasNext()) {
        const auto m = it.next();
        if (m.capturedStart() > at) {
            out += QString::fromUtf8(bytes);
            bytes.clear();
            out += v.mid(at, m.capturedStart() - at);
        }
        bytes += QByteArray::fromBase64(m.captured(1).toLatin1());
        at = m.capturedEnd();
    }
    out += QString::fromUtf8(bytes);
    out += v.mid(at);
    return out;
}

ReadMail readMail(const QByteArray& raw)
{
    ReadMail mail;
    mail.top = readPart(raw);
    static const QRegularExpression boundaryRe(QStringLiteral("boundary=\"([^\"]+)\""));
    const auto m = boundaryRe.match(QString::fromUtf8(mail.top.headers.value("content-type")));
    if (!m.hasMatch()) return mail;
    const QByteArray delimiter = "--" + m.captured(1).toUtf8();
    const QList<QByteArray> pieces = raw.split('\n');
    QByteArray current;
    bool inside = false;
    for (const QByteArray& lineLf : pieces) {
        const QByteArray line = lineLf.endsWith('\r') ? lineLf.chopped(1) : lineLf;
        if (line == delimiter || line == delimiter + "--") {
            if (inside) mail.parts.push_back(readPart(current.chopped(std::min<qsizetype>(2, current.size()))));
            current.clear();
            inside = line == delimiter;
            continue;
        }
        if (inside) current += line + "\r\n";
    }
    return mail;
}

}  // namespace qor::test
