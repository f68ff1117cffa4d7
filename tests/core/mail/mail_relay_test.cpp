// The mail relay: the request text it expects, and the sending through a loopback HTTPS
// server.

#include <gtest/gtest.h>

#include <QFile>

#include "core/mail/mail_relay.h"
#include "core/services/settings_store.h"
#include "support/mail_fixture.h"

using namespace qor;
using namespace std::chrono_literals;

namespace {

TEST(TextoSolicitudRelay, IsTheSingleQuotedTextTheServiceExpects)
{
    struct Caso {
        QString to, subject, body;
        std::vector<MailRelay::Adjunto> adjuntos;
        QString esperado;
    };
    const std::vector<Caso> casos = {
        {"ana@x.co", "Factura", "Hola", {},
         "{'from': '','to': 'ana@x.co', 'subject': 'Factura', 'body': 'Hola','attachmentQOR':  [  ] , "
         "'attachmentName': 'Factura','displayName': '', 'typeOriginEmail': 'NOT', 'bcc': false, 'forward': true}"},
        {"a@x.co;b@y.co", "D'Alemán \\ cía", "Línea 1\r\nLínea 2\nFin",
         {{"FV 1.pdf", "QUJD"}, {"O'Neil.PDF", "RA=="}},
         "{'from': '','to': 'a@x.co;b@y.co', 'subject': 'D\\'Alemán \\\\ cía', 'body': 'Línea 1<br>Línea 2<br>Fin',"
         "'attachmentQOR':  [ { 'fileName': 'FV 1.pdf', 'fileExtension': '.PDF', 'fileBase64': 'QUJD' },"
         "{ 'fileName': 'O\\'Neil.PDF', 'fileExtension': '.PDF', 'fileBase64': 'RA==' } ] , "
         "'attachmentName': 'D\\'Alemán \\\\ cía','displayName': '', 'typeOriginEmail': 'NOT', 'bcc': false, "
         "'forward': true}"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(MailRelay::TextoSolicitudRelay(c.to, c.subject, c.body, c.adjuntos), c.esperado);
}

class EnviaEmailTest : public test::RelayTest {
protected:
    test::HttpsTestServer& server = *relay;
};

TEST_F(EnviaEmailTest, SendsRecipientsSubjectBodyAndFilesAndReadsTheAnswer)
{
    server.answer(200, "Email enviado con exito.\r\n");
    const QString fv = writeFile("FV0001.pdf", "%PDF-1.4 factura");
    const QString xml = writeFile("anexo.xml", "<a>ñ</a>");
    EXPECT_TRUE(MailRelay::EnviaEmail("ana@x.co", "Su factura", "Adjunta.", fv, "", xml));
    EXPECT_TRUE(dialogs->shown().empty());

    const auto reqs = server.requests();
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].method, "POST");
    EXPECT_EQ(reqs[0].target, "/Mail/SendMail");
    EXPECT_EQ(reqs[0].header("content-type"), "application/json");
    EXPECT_EQ(QString::fromUtf8(reqs[0].body),
              MailRelay::TextoSolicitudRelay("ana@x.co", "Su factura", "Adjunta.",
                                             {{"FV0001.pdf", QByteArray("%PDF-1.4 factura").toBase64()},
                                              {"anexo.xml", QByteArray("<a>ñ</a>").toBase64()}}));
}

TEST_F(EnviaEmailTest, OnlyTheSuccessAnswerWithASuccessStatusCountsAsSent)
{
    struct Caso {
        int status;
        QByteArray body;
        bool enviado;
    };
    for (const Caso& c : {Caso{200, "Email enviado con exito.", true}, Caso{200, "\r\nEmail enviado con exito.\n", true},
                          Caso{200, "Email no enviado.", false}, Caso{200, "", false},
                          Caso{500, "Email enviado con exito.", false}}) {
        server.answer(c.status, c.body);
        EXPECT_EQ(MailRelay::EnviaEmail("ana@x.co", "S", "B"), c.enviado) << c.body.constData();
    }
    EXPECT_TRUE(dialogs->shown().empty());  // the callers tell the user
}

TEST_F(EnviaEmailTest, ARefusedOrSilentRelayShowsTheConnectionError)
{
    server.silence(5s);
    EXPECT_FALSE(MailRelay::EnviaEmail("ana@x.co", "S", "B"));
    EXPECT_EQ(dialogs->lastText(), "Inconvenientes al conectar con la API !!!");

    dialogs->clear();
    SettingsStore::GrabaVarAd(MailRelay::kClaveServidorRelay,
                              QStringLiteral("127.0.0.1:%1").arg(test::closedLoopbackPort()));
    EXPECT_FALSE(MailRelay::EnviaEmail("ana@x.co", "S", "B"));
    EXPECT_EQ(dialogs->lastText(), "Inconvenientes al conectar con la API !!!");

    dialogs->clear();
    SettingsStore::GrabaVarAd(MailRelay::kClaveServidorRelay, "");  // not configured
    EXPECT_FALSE(MailRelay::EnviaEmail("ana@x.co", "S", "B"));
    EXPECT_EQ(dialogs->lastText(), "Inconvenientes al conectar con la API !!!");
}

}  // namespace
