// The e-mail as it goes on the wire: Spanish headers, attachments, no header injection.

#include <gtest/gtest.h>

#include "platform/net/mime_message.h"
#include "support/mime_reader.h"

using namespace qor;

namespace {

net::MailMessage mensaje()
{
    net::MailMessage m;
    m.from = "facturas@empresa.co";
    m.to = {"ana@cliente.co", "luis@cliente.co"};
    m.subject = "Factura electrónica Nº 1234 de Compañía Ñandú y Asociados Limitada, sucursal Bogotá";
    m.body = "Señor cliente:\r\nAdjuntamos su factura.";
    return m;
}

TEST(MimeMessage, SpanishSubjectIsEncodedInShortWordsThatReadBack)
{
    const QByteArray raw = net::buildMimeMessage(mensaje());
    const test::ReadMail mail = test::readMail(raw);
    EXPECT_EQ(mail.top.header("subject"), mensaje().subject);
    EXPECT_EQ(mail.top.header("to"), "ana@cliente.co, luis@cliente.co");
    EXPECT_EQ(QString::fromUtf8(mail.top.content), "Señor cliente:\r\nAdjuntamos su factura.");
    EXPECT_TRUE(mail.top.headers.value("content-type").startsWith("text/plain; charset=UTF-8"));

    for (const QByteArray& line : raw.split('\n')) {
        EXPECT_LE(line.size(), 78) << line.constData();  // 76 characters plus CR
        for (char c : line) EXPECT_GT(static_cast<unsigned char>(c), 0) << "8-bit byte on the wire";
        for (char c : line) EXPECT_LT(static_cast<unsigned char>(c), 0x80) << "8-bit byte on the wire";
    }
    EXPECT_EQ(net::encodeHeaderText("Factura 12"), "Factura 12");  // plain ASCII stays as is
}

TEST(MimeMessage, LineBreaksInHeaderTextsCannotAddHeaders)
{
    net::MailMessage m = mensaje();
    m.subject = "Hola\r\nBcc: espia@fuera.co";
    m.to = {"ana@cliente.co\r\nBcc: otro@fuera.co"};
    const test::ReadMail mail = test::readMail(net::buildMimeMessage(m));
    EXPECT_FALSE(mail.top.headers.contains("bcc"));
    EXPECT_EQ(mail.top.header("subject"), "Hola Bcc: espia@fuera.co");
}

TEST(MimeMessage, AttachmentsTravelInBase64WithTheirNames)
{
    net::MailMessage m = mensaje();
    m.html = true;
    m.body = "<p>Hola</p>";
    QByteArray pdf("%PDF-1.4\n");
    for (int i = 0; i < 300; ++i) pdf += char(i % 256);
    m.attachments = {{"FV-0001.PDF", pdf}, {"Cotización año 2024.xml", "<a/>"}, {"vacío.txt", ""}};
    const test::ReadMail mail = test::readMail(net::buildMimeMessage(m));

    ASSERT_EQ(mail.parts.size(), 4u);
    EXPECT_TRUE(mail.parts[0].headers.value("content-type").startsWith("text/html; charset=UTF-8"));
    EXPECT_EQ(mail.parts[0].content, "<p>Hola</p>");
    EXPECT_EQ(mail.parts[1].content, pdf);
    EXPECT_EQ(mail.parts[1].headers.value("content-disposition"), "attachment; filename=\"FV-0001.PDF\"");
    EXPECT_TRUE(mail.parts[1].headers.value("content-type").startsWith("application/pdf"));
    EXPECT_EQ(mail.parts[2].content, "<a/>");
    EXPECT_EQ(mail.parts[2].headers.value("content-disposition"),
              "attachment; filename*=UTF-8''Cotizaci%C3%B3n%20a%C3%B1o%202024.xml");
    EXPECT_TRUE(mail.parts[2].header("content-type").contains("Cotización año 2024.xml"));
    EXPECT_EQ(mail.parts[3].content, "");
}

}  // namespace
