#pragma once
// What the mail and HTTPS tests share: the standard databases, a sealing key given by the
// environment, a certificate for loopback that the program trusts, and a user; with
// RelayTest, the mail relay pointed at a loopback HTTPS server that reports success.

#include <QByteArray>
#include <memory>

#include "support/https_test_server.h"
#include "support/test_certificate.h"
#include "support/test_env.h"

namespace qor::test {

class MailTest : public DbTest {
protected:
    MailTest();
    ~MailTest() override;

    // Writes a file into the test's folder and returns its path.
    QString writeFile(const QString& name, const QByteArray& content);

    TestCertificate certificate;
};

class RelayTest : public MailTest {
protected:
    RelayTest();

    std::unique_ptr<HttpsTestServer> relay;
};

}  // namespace qor::test
