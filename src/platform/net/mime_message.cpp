#include "platform/net/mime_message.h"

#include <QFile>
#include <QFileInfo>
#include <QUuid>

namespace qor::net {

namespace {

const QByteArray kCrlf = "\r\n";

QString singleLine(QString s)
{
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return s;
}

bool isPlainAscii(const QString& s)
{
    for (QChar c : s)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E) return false;
    return true;
}

// Base64 in lines of 76 characters, each ended by CRLF.
QByteArray base64Lines(const QByteArray& data)
{
    const QByteArray b = data.toBase64();
    QByteArray out;
    out.reserve(b.size() + b.size() / 76 * 2 + 2);
    for (qsizetype i = 0; i < b.size(); i += 76) out += b.mid(i, 76) + kCrlf;
    return out;
}

QByteArray addressList(const QStringList& list)
{
    QStringList clean;
    for (const QString& a : list) {
        const QString s = singleLine(a).trimmed();
        if (!s.isEmpty()) clean << s;
    }
    return clean.join(QLatin1String(", ")).toUtf8();
}

QByteArray contentTypeOf(const QString& fileName)
{
    const QString ext = QFileInfo(fileName).suffix().toLower();
    if (ext == QLatin1String("pdf")) return "application/pdf";
    if (ext == QLatin1String("xml")) return "application/xml";
    if (ext == QLatin1String("zip")) return "application/zip";
    if (ext == QLatin1String("txt")) return "text/plain";
    if (ext == QLatin1String("csv")) return "text/csv";
    if (ext == QLatin1String("png")) return "image/png";
    if (ext == QLatin1String("jpg") || ext == QLatin1String("jpeg")) return "image/jpeg";
    return "application/octet-stream";
}

QByteArray quoted(const QString& s)
{
    QByteArray q = s.toUtf8();
    q.replace('\\', "\\\\");
    q.replace('"', "\\\"");
    return '"' + q + '"';
}

// RFC 2231 value: UTF-8 bytes, anything but unreserved characters percent-encoded.
QByteArray extendedValue(const QString& s)
{
    return "UTF-8''" + s.toUtf8().toPercentEncoding("", "", '%');
}

QByteArray attachmentPart(const MailAttachment& a)
{
    const QString name = singleLine(QFileInfo(a.fileName).fileName());
    QByteArray part;
    if (isPlainAscii(name)) {
        part += "Content-Type: " + contentTypeOf(name) + "; name=" + quoted(name) + kCrlf;
        part += "Content-Disposition: attachment; filename=" + quoted(name) + kCrlf;
    } else {
        part += "Content-Type: " + contentTypeOf(name) + ";" + kCrlf + " name=\"" + encodeHeaderText(name) + "\"" + kCrlf;
        part += "Content-Disposition: attachment;" + kCrlf + " filename*=" + extendedValue(name) + kCrlf;
    }
    part += "Content-Transfer-Encoding: base64" + kCrlf + kCrlf;
    part += base64Lines(a.content);
    return part;
}

QByteArray bodyPart(const MailMessage& m)
{
    QByteArray part = "Content-Type: " + QByteArray(m.html ? "text/html" : "text/plain") + "; charset=UTF-8" + kCrlf;
    part += "Content-Transfer-Encoding: base64" + kCrlf + kCrlf;
    QString text = m.body;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    part += base64Lines(text.toUtf8());
    return part;
}

QByteArray domainOf(const QString& address)
{
    const QString d = address.section(QLatin1Char('@'), -1).trimmed();
    QByteArray out;
    for (QChar c : d)
        if (c.isLetterOrNumber() && c.unicode() < 0x80) out += char(c.unicode());
        else if (c == QLatin1Char('.') || c == QLatin1Char('-')) out += char(c.unicode());
    return out.isEmpty() ? QByteArray("localhost") : out;
}

}  // namespace

std::optional<MailAttachment> attachmentFromFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    MailAttachment a{QFileInfo(path).fileName(), f.readAll()};
    if (f.error() != QFileDevice::NoError) return std::nullopt;
    return a;
}

QByteArray encodeHeaderText(const QString& text)
{
    const QString s = singleLine(text);
    if (isPlainAscii(s)) return s.toUtf8();
    // 39 bytes give 52 Base64 characters: a word of 64, so that a header's name and the
    // first word stay within a line of 76.
    constexpr qsizetype maxBytes = 39;
    QList<QByteArray> words;
    QByteArray chunk;
    for (qsizetype i = 0; i < s.size();) {
        const qsizetype n = (s.at(i).isHighSurrogate() && i + 1 < s.size()) ? 2 : 1;
        const QByteArray ch = s.mid(i, n).toUtf8();
        if (chunk.size() + ch.size() > maxBytes) {
            words << chunk;
            chunk.clear();
        }
        chunk += ch;
        i += n;
    }
    if (!chunk.isEmpty()) words << chunk;
    QByteArray out;
    for (const QByteArray& w : words) {
        if (!out.isEmpty()) out += kCrlf + " ";
        out += "=?UTF-8?B?" + w.toBase64() + "?=";
    }
    return out;
}

QByteArray buildMimeMessage(const MailMessage& m, const QDateTime& date, const QByteArray& boundary,
                            const QByteArray& messageId)
{
    QByteArray out;
    out += "Date: " + date.toString(Qt::RFC2822Date).toLatin1() + kCrlf;
    out += "From: " + addressList({m.from}) + kCrlf;
    out += "To: " + addressList(m.to) + kCrlf;
    if (!addressList(m.cc).isEmpty()) out += "Cc: " + addressList(m.cc) + kCrlf;
    out += "Subject: " + encodeHeaderText(m.subject) + kCrlf;
    out += "Message-ID: " + messageId + kCrlf;
    out += "MIME-Version: 1.0" + kCrlf;
    if (m.attachments.empty()) {
        out += bodyPart(m);
        return out;
    }
    out += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"" + kCrlf + kCrlf;
    out += "--" + boundary + kCrlf + bodyPart(m);
    for (const MailAttachment& a : m.attachments) out += "--" + boundary + kCrlf + attachmentPart(a);
    out += "--" + boundary + "--" + kCrlf;
    return out;
}

QByteArray buildMimeMessage(const MailMessage& m)
{
    const QByteArray id = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    return buildMimeMessage(m, QDateTime::currentDateTime(), "=_qor_" + id,
                            "<" + id + "@" + domainOf(m.from) + ">");
}

}  // namespace qor::net
