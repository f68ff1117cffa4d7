#pragma once
// A small SMTP server on 127.0.0.1 (a port the OS chooses) for the tests of the program's
// mail sending: TLS from the first byte or STARTTLS, AUTH PLAIN and LOGIN (offered only
// under TLS), MAIL, RCPT, DATA; every accepted message is recorded.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "support/test_certificate.h"

namespace qor::test {

class SmtpTestServer {
public:
    enum class Mode { ImplicitTls, StartTls };
    struct Message {
        QString authUser;
        QString authPassword;
        QString mechanism;  // "PLAIN" or "LOGIN"
        QString from;
        QStringList recipients;
        QByteArray data;  // as received, dots unstuffed, without the final "."
    };

    SmtpTestServer(Mode mode, const TestCertificate& certificate, const QString& user, const QString& password);
    ~SmtpTestServer();
    SmtpTestServer(const SmtpTestServer&) = delete;
    SmtpTestServer& operator=(const SmtpTestServer&) = delete;

    int port() const;
    QString hostPort() const;
    std::vector<Message> messages() const;
    // Every command line received, in order (AUTH data lines included).
    QStringList commands() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

}  // namespace qor::test
