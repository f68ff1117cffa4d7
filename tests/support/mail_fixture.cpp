#include "support/mail_fixture.h"

#include "core/services/global_c.h"
#include "platform/net/tls_trust.h"

namespace qor::test {

MailTest::MailTest()
{
    // 32 bytes in Base64: the sealing key of these tests
    qputenv("QOR_CLAVE_CIFRADO", QByteArray(32, '\x5a').toBase64());
    openStandardDatabases();
    GlobalC().gnomusuario = QStringLiteral("MARIA");
    certificate = makeTestCertificate(folder.path());
    net::setTrustedCaFile(certificate.certFile);
}

MailTest::~MailTest()
{
    net::setTrustedCaFile({});
    qunsetenv("QOR_CLAVE_CIFRADO");
}

}  // namespace qor::test
