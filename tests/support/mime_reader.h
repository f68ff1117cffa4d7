#pragma once
// Reads back the messages the tests' SMTP server receives: headers (unfolded, encoded
// words decoded), and the parts of a multipart message with their Base64 content decoded.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <vector>

namespace qor::test {

struct MimePart {
    QMap<QByteArray, QByteArray> headers;  // lower-case names, raw unfolded values
    QByteArray content;                    // decoded
    QString header(const QByteArray& name) const;  // encoded words decoded
};

struct ReadMail {
    MimePart top;
    std::vector<MimePart> parts;  // empty for a single-part message (content in top)
};

ReadMail readMail(const QByteArray& raw);
// "=?UTF-8?B?...?=" words decoded, the rest as is.
QString decodeHeader(const QByteArray& value);

}  // namespace qor::test
