#include "support/mail_fixture.h"

#include <QFile>

#include "core/mail/mail_relay.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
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

QString MailTest::writeFile(const QString& name, const QByteArray& content)
{
    QFile f(folder.file(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    return f.fileName();
}

RelayTest::RelayTest() : relay(std::make_unique<HttpsTestServer>(certificate))
{
    SettingsStore::GrabaVarAd(MailRelay::kClaveServidorRelay, relay->hostPort());
    GlobalC().esperaRelay = std::chrono::seconds(1);
    relay->answer(200, "Email enviado con exito.");
}

}  // namespace qor::test
