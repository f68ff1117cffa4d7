// SMTP sending with the user's account or the installation's fallback account, through
// loopback SMTP servers with TLS from the first byte and with STARTTLS.

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "core/mail/mail_account_prompt.h"
#include "core/mail/smtp_mail.h"
#include "core/services/protected_settings.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "platform/crypto/secret_cipher.h"
#include "support/https_test_server.h"
#include "support/mail_fixture.h"
#include "support/mime_reader.h"
#include "support/smtp_test_server.h"

using namespace qor;
using namespace std::chrono_literals;
using Mode = test::SmtpTestServer::Mode;

namespace {

// Stands for the account dialog: counts its uses and types what the test says.
class PromptStub : public MailAccountPrompt {
public:
    int veces = 0;
    bool cancelar = false;
    QString usuario, clave, correo;
    void pedirCuentaMail() override
    {
        ++veces;
        TGlobalC& g = GlobalC();
        g.gUsuarioMail = usuario;
        g.gPasswordMail = clave;
        g.gEMailMail = correo;
        g.gcanuserpassmail = cancelar;
    }
};

class SmtpMailTest : public test::MailTest {
protected:
    SmtpMailTest()
        : prompt(std::make_shared<PromptStub>()),
          previous(setMailAccountPrompt(prompt)),
          implicito(Mode::ImplicitTls, certificate, "respaldo@qor.co", "Resp#2024"),
          starttls(Mode::StartTls, certificate, "maria@empresa.co", "Clave María 1")
    {
        TGlobalC& g = GlobalC();
        g.esperaSmtp = 2s;
        SettingsStore::GrabaVarAd(SmtpMail::kClaveRespaldoServidor, implicito.hostPort());
        SettingsStore::GrabaVarAd(SmtpMail::kClaveRespaldoUsuario, "respaldo@qor.co");
        ProtectedSettings::GrabaVarAdSecreta(SmtpMail::kClaveRespaldoClave, "Resp#2024");
        SettingsStore::GrabaVarAd(SmtpMail::kClaveRespaldoCorreo, "notificaciones@qor.co");
    }
    ~SmtpMailTest() override { setMailAccountPrompt(previous); }

    void cuentaDelUsuario()
    {
        TGlobalC& g = GlobalC();
        g.gUsuarioMail = "maria@empresa.co";
        g.gPasswordMail = "Clave María 1";
        g.gEMailMail = "maria@empresa.co";
    }

    std::shared_ptr<PromptStub> prompt;
    std::shared_ptr<MailAccountPrompt> previous;
    test::SmtpTestServer implicito;
    test::SmtpTestServer starttls;
};

TEST_F(SmtpMailTest, WithoutAUserAccountTheFallbackAccountSendsOverImplicitTls)
{
    const QString pdf = writeFile("Cotización 7.pdf", "%PDF-1.4 cotizacion");
    QString vSuccess;
    EXPECT_TRUE(SmtpMail::SendMailSsl("", "cliente@x.co", "", "Cotización Nº 7", "Buenos días,\r\nAdjunta.", pdf,
                                      vSuccess, 0, true));
    EXPECT_EQ(vSuccess, " Mensaje enviado!!");
    EXPECT_EQ(prompt->veces, 0);  // never asks, even with vlogin

    const auto mensajes = implicito.messages();
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].authUser, "respaldo@qor.co");
    EXPECT_EQ(mensajes[0].authPassword, "Resp#2024");
    EXPECT_EQ(mensajes[0].from, "notificaciones@qor.co");
    EXPECT_EQ(mensajes[0].recipients, QStringList{"cliente@x.co"});
    const test::ReadMail mail = test::readMail(mensajes[0].data);
    EXPECT_EQ(mail.top.header("subject"), "Cotización Nº 7");
    EXPECT_EQ(mail.top.header("from"), "notificaciones@qor.co");
    ASSERT_EQ(mail.parts.size(), 2u);
    EXPECT_EQ(QString::fromUtf8(mail.parts[0].content), "Buenos días,\r\nAdjunta.");
    EXPECT_EQ(mail.parts[1].content, "%PDF-1.4 cotizacion");
    EXPECT_TRUE(starttls.messages().empty());
}

TEST_F(SmtpMailTest, TheUserAccountGoesThroughTheServerSettingsWithStartTls)
{
    cuentaDelUsuario();
    SettingsStore::GrabaVar("GSERVIDORMARIA", "127.0.0.1");
    SettingsStore::GrabaVar("GPUERTOMARIA", QString::number(starttls.port()));
    SettingsStore::GrabaVar("GCORREOSEGUROMARIA", "N");
    QString vSuccess;
    EXPECT_TRUE(SmtpMail::SendMailSsl("smtp.ignorado.invalid", "ana@x.co; luis@y.co,pedro@z.co", "jefe@empresa.co",
                                      "Pedido 12", "Texto", "", vSuccess, 25, false))
        << vSuccess.toStdString();
    EXPECT_EQ(vSuccess, " Mensaje enviado!!");
    EXPECT_EQ(prompt->veces, 0);

    const auto mensajes = starttls.messages();
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].authUser, "maria@empresa.co");
    EXPECT_EQ(mensajes[0].authPassword, "Clave María 1");
    EXPECT_EQ(mensajes[0].from, "maria@empresa.co");
    EXPECT_EQ(mensajes[0].recipients, (QStringList{"ana@x.co", "luis@y.co", "pedro@z.co", "jefe@empresa.co"}));
    const QStringList comandos = starttls.commands();
    EXPECT_LT(comandos.indexOf("STARTTLS"), comandos.indexOf(QRegularExpression("^AUTH.*")));
    const test::ReadMail mail = test::readMail(mensajes[0].data);
    EXPECT_EQ(mail.top.header("to"), "ana@x.co, luis@y.co, pedro@z.co");
    EXPECT_EQ(mail.top.header("cc"), "jefe@empresa.co");
    EXPECT_TRUE(mail.parts.empty());
}

TEST_F(SmtpMailTest, SecureSettingOrCallerHostPickTheConnection)
{
    cuentaDelUsuario();
    // GSERVIDOR without GPUERTO: the caller's host and port stay
    SettingsStore::GrabaVar("GSERVIDORMARIA", "smtp.otro.invalid");
    QString vSuccess;
    EXPECT_TRUE(SmtpMail::SendMailSsl("127.0.0.1", "ana@x.co", "", "S", "B", "", vSuccess, starttls.port(), false))
        << vSuccess.toStdString();
    EXPECT_EQ(starttls.messages().size(), 1u);

    // "S": TLS from the first byte
    test::SmtpTestServer usuarioImplicito(Mode::ImplicitTls, certificate, "maria@empresa.co", "Clave María 1");
    SettingsStore::GrabaVar("GCORREOSEGUROMARIA", "S");
    EXPECT_TRUE(
        SmtpMail::SendMailSsl("127.0.0.1", "ana@x.co", "", "S", "B", "", vSuccess, usuarioImplicito.port(), false))
        << vSuccess.toStdString();
    EXPECT_EQ(usuarioImplicito.messages().size(), 1u);
}

TEST_F(SmtpMailTest, APortSettingThatIsNotANumberAbandonsWithItsMessage)
{
    struct Caso {
        QString clave, valor, otraClave, otroValor, mensaje;
    };
    for (const Caso& c : {Caso{"GSERVPROXMARIA", "proxy.local", "GPUERTOPROXMARIA", "80a", "Numero de puerto proxy incorrecto."},
                          Caso{"GSERVIDORMARIA", "127.0.0.1", "GPUERTOMARIA", "veinticinco", "Numero de puerto incorrecto."}}) {
        cuentaDelUsuario();
        SettingsStore::GrabaVar(c.clave, c.valor);
        SettingsStore::GrabaVar(c.otraClave, c.otroValor);
        QString vSuccess = "sin cambio";
        EXPECT_FALSE(
            SmtpMail::SendMailSsl("127.0.0.1", "ana@x.co", "", "S", "B", "", vSuccess, starttls.port(), false));
        EXPECT_EQ(dialogs->lastText(), c.mensaje);
        EXPECT_EQ(vSuccess, "sin cambio");
        SettingsStore::GrabaVar(c.clave, "");
    }
    EXPECT_TRUE(starttls.messages().empty());
}

TEST_F(SmtpMailTest, TheAccountDialogFillsMissingDataOrStopsTheSending)
{
    TGlobalC& g = GlobalC();
    g.gUsuarioMail = "maria@empresa.co";  // user path, but no password nor sender
    prompt->cancelar = true;
    QString vSuccess = "x";
    EXPECT_FALSE(SmtpMail::SendMailSsl("127.0.0.1", "ana@x.co", "", "S", "B", "", vSuccess, starttls.port(), false));
    EXPECT_EQ(prompt->veces, 1);
    EXPECT_EQ(vSuccess, "");

    prompt->cancelar = false;
    prompt->usuario = "maria@empresa.co";
    prompt->clave = "";
    prompt->correo = "maria@empresa.co";
    g.gUsuarioMail = "maria@empresa.co";
    EXPECT_FALSE(SmtpMail::SendMailSsl("127.0.0.1", "ana@x.co", "", "S", "B", "", vSuccess, starttls.port(), false));
    EXPECT_EQ(vSuccess, "Falta de Parametros");

    prompt->clave = "Clave María 1";
    cuentaDelUsuario();
    EXPECT_TRUE(SmtpMail::SendMailSsl("127.0.0.1", "ana@x.co", "", "S", "B", "", vSuccess, starttls.port(), true));
    EXPECT_EQ(prompt->veces, 3);  // vlogin asks even with a complete account
    EXPECT_EQ(starttls.messages().size(), 1u);
}

TEST_F(SmtpMailTest, AWrongPasswordIsReportedWithoutShowingIt)
{
    cuentaDelUsuario();
    GlobalC().gPasswordMail = "Equivocada-777";
    QString vSuccess;
    EXPECT_FALSE(SmtpMail::SendMailSsl("127.0.0.1", "ana@x.co", "", "S", "B", "", vSuccess, starttls.port(), false));
    EXPECT_FALSE(vSuccess.isEmpty());
    EXPECT_FALSE(vSuccess.contains("Equivocada"));
    EXPECT_TRUE(starttls.messages().empty());

    cuentaDelUsuario();
    EXPECT_FALSE(SmtpMail::SendMailSsl("127.0.0.1", "ana@x.co", "", "S", "B", folder.file("no-existe.pdf"), vSuccess,
                                       starttls.port(), false));
    EXPECT_EQ(vSuccess, "No se pudo leer el archivo adjunto: " + folder.file("no-existe.pdf"));

    QString refused;
    EXPECT_FALSE(
        SmtpMail::SendMailSsl("127.0.0.1", "ana@x.co", "", "S", "B", "", refused, test::closedLoopbackPort(), false));
    EXPECT_FALSE(refused.isEmpty());
}

TEST_F(SmtpMailTest, SendMailSsl2UsesTheSecondAccountAndHtml)
{
    TGlobalC& g = GlobalC();
    g.gUsuarioMail = "otro@empresa.co";  // takes the user path; replaced by the second account
    SettingsStore::GrabaVar("GUSUARIOMAILHMARIA", "maria@empresa.co");
    ProtectedSettings::GrabaVarSecreta("GPASSWORDMAILHMARIA", "Clave María 1");
    SettingsStore::GrabaVar("GMAILHMARIA", "ventas@empresa.co");
    QString vSuccess;
    EXPECT_TRUE(SmtpMail::SendMailSsl2("127.0.0.1", "ana@x.co", "", "Oferta", "<b>Hola</b>", "", vSuccess,
                                       starttls.port(), false, true))
        << vSuccess.toStdString();
    EXPECT_EQ(g.gUsuarioMail, "maria@empresa.co");
    const auto mensajes = starttls.messages();
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].from, "ventas@empresa.co");
    const test::ReadMail mail = test::readMail(mensajes[0].data);
    EXPECT_TRUE(mail.top.headers.value("content-type").startsWith("text/html"));
    EXPECT_EQ(mail.top.content, "<b>Hola</b>");
}

TEST_F(SmtpMailTest, SendMailSslCotTakesSevenFilesAndAlwaysStartTls)
{
    cuentaDelUsuario();
    TGlobalC& g = GlobalC();
    SettingsStore::GrabaVar("GCORREOSEGUROMARIA", "S");  // not read here
    SettingsStore::GrabaVar("GSERVIDORMARIA", "smtp.otro.invalid");
    SettingsStore::GrabaVar("GPUERTOMARIA", "1");
    QStringList a;
    for (int i = 0; i < 7; ++i) a << writeFile(QStringLiteral("adj%1.pdf").arg(i), QByteArray::number(i));
    QString vSuccess;
    EXPECT_TRUE(SmtpMail::SendMailSslCot("127.0.0.1", "ana@x.co", "", "Cotización", "B", a[0], a[1], a[2], " ", a[3],
                                         a[4], a[5], vSuccess, starttls.port(), false))
        << vSuccess.toStdString();
    ASSERT_EQ(starttls.messages().size(), 1u);
    const test::ReadMail mail = test::readMail(starttls.messages()[0].data);
    ASSERT_EQ(mail.parts.size(), 7u);  // the body and six files: the blank one is skipped
    EXPECT_EQ(mail.parts[6].content, "5");

    g.gUsuarioMail.clear();  // fallback: port 465 style, TLS from the first byte
    EXPECT_TRUE(
        SmtpMail::SendMailSslCot("", "cliente@x.co", "", "C", "B", a[6], "", "", "", "", "", "", vSuccess, 0, false));
    EXPECT_EQ(implicito.messages().size(), 1u);
}

TEST_F(SmtpMailTest, TheAccountIsLoadedAndAPlainStoredPasswordIsSealed)
{
    TGlobalC& g = GlobalC();
    SettingsStore::GrabaVar("GUSUARIOMAILMARIA", "maria@empresa.co");
    SettingsStore::GrabaVar("GPASSWORDMAILMARIA", "Clave María 1");  // as an earlier version stored it
    SettingsStore::GrabaVar("GMAILMARIA", "maria@empresa.co");
    g.gcanuserpassmail = true;
    SmtpMail::CargarCuentaMail();
    EXPECT_EQ(g.gUsuarioMail, "maria@empresa.co");
    EXPECT_EQ(g.gPasswordMail, "Clave María 1");
    EXPECT_EQ(g.gEMailMail, "maria@empresa.co");
    EXPECT_FALSE(g.gcanuserpassmail);

    const QString guardada = SettingsStore::LeeVar("GPASSWORDMAILMARIA");
    EXPECT_TRUE(guardada.startsWith("enc:v1:"));
    EXPECT_FALSE(guardada.contains("Clave"));
    SmtpMail::CargarCuentaMail();
    EXPECT_EQ(g.gPasswordMail, "Clave María 1");

    // a value sealed under another setting's key does not open here
    SettingsStore::GrabaVar("GPASSWORDMAILPEDRO", guardada);
    EXPECT_EQ(ProtectedSettings::LeeVarSecreta("GPASSWORDMAILPEDRO"), "");
    EXPECT_TRUE(SettingsStore::LeeVarAd(SmtpMail::kClaveRespaldoClave).startsWith("enc:v1:"));
}

}  // namespace
