#pragma once
// A self-signed certificate for 127.0.0.1 and localhost, made by the test, for the HTTPS
// and SMTP servers the tests start on loopback.

#include <QString>

namespace qor::test {

struct TestCertificate {
    QString certFile;  // PEM; also the CA file the client trusts
    QString keyFile;   // PEM, unencrypted
};

TestCertificate makeTestCertificate(const QString& folder);

}  // namespace qor::test
