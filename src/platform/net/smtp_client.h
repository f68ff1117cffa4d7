#pragma once
// Hands one message to an SMTP server through libcurl: TLS from the first byte (implicit,
// usually port 465) or a plain connection upgraded with STARTTLS (TLS required: the
// message never goes in clear), login when a user is given, optionally through an HTTP
// proxy. The server's certificate is verified (tls_trust.h).

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "platform/net/curl_handle.h"

namespace qor::net {

struct SmtpServer {
    enum class Tls { Implicit, StartTls };
    QString host;
    int port = 0;  // 0: the protocol's own port
    Tls tls = Tls::Implicit;
    QString user;
    QString password;
    QString proxyHost;  // empty: direct
    int proxyPort = 0;
    TransferLimits limits;
};

struct SmtpResult {
    bool sent = false;
    QString error;  // the library's or the server's text when not sent
};

// envelopeFrom and each recipient are bare addresses; mime is the whole message
// (buildMimeMessage).
SmtpResult sendSmtp(const SmtpServer& server, const QString& envelopeFrom, const QStringList& recipients,
                    const QByteArray& mime);

}  // namespace qor::net
