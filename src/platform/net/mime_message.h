#pragma once
// An e-mail message as the bytes an SMTP server receives (RFC 5322 with MIME): headers in
// UTF-8 encoded words where they need them (RFC 2047), the text or HTML body and each
// attachment in Base64 (RFC 2045), file names that are not plain ASCII in the RFC 2231
// form. Header values never carry a line break from their input.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace qor::net {

struct MailAttachment {
    QString fileName;  // without folder
    QByteArray content;
};

struct MailMessage {
    QString from;
    QStringList to;
    QStringList cc;
    QString subject;
    QString body;
    bool html = false;
    std::vector<MailAttachment> attachments;
};

// The file's name and content; nullopt when it cannot be read.
std::optional<MailAttachment> attachmentFromFile(const QString& path);

// The header value as it goes on the wire: the text itself when it is printable ASCII,
// otherwise UTF-8 "B" encoded words of at most 75 characters, folded.
QByteArray encodeHeaderText(const QString& text);

// The message; date, boundary and message id are given so that a message can be rebuilt
// byte for byte.
QByteArray buildMimeMessage(const MailMessage& m, const QDateTime& date, const QByteArray& boundary,
                            const QByteArray& messageId);
// The same with the current time, a random boundary and a new message id.
QByteArray buildMimeMessage(const MailMessage& m);

}  // namespace qor::net
