// The sending of the single-document dialogs: the recipients' check and the outcome.

#include <gtest/gtest.h>

#include "core/mail/document_mail.h"
#include "core/session/global_c.h"
#include "support/mail_fixture.h"

using namespace qor;

namespace {

class DocumentMailTest : public test::RelayTest {
protected:
    test::HttpsTestServer& server = *relay;
};

TEST_F(DocumentMailTest, BadRecipientsOrCopiesAreRefusedBeforeSending)
{
    struct Caso {
        QString para, copia;
        ResultadoEnvio resultado;
        QString mensaje;
    };
    const std::vector<Caso> casos = {
        {"   ", "", ResultadoEnvio::FaltaDestinatario, " Ingrese Destinatario "},
        {"ana@x.co, luis", "", ResultadoEnvio::DestinatarioNoValido, "Destinatario: luis No Valido"},
        {"ana@x.co pedro.x.co", "", ResultadoEnvio::DestinatarioNoValido, "Destinatario: pedro.x.co No Valido"},
        {"ana@x.co", "jefe@x.co,contador", ResultadoEnvio::CopiaNoValida,
         "Email: contador en campo con Copia A: No Valido"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(enviarDocumentoPorEmail({c.para, c.copia, "Asunto", "Texto", {}}), c.resultado) << c.para.toStdString();
        EXPECT_EQ(dialogs->lastText(), c.mensaje);
    }
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(DocumentMailTest, AddressesJoinedBySemicolonGoAsTypedAndTheOutcomeIsTold)
{
    EXPECT_EQ(enviarDocumentoPorEmail({" ana@x.co;luis@y.co ", "", " Factura FV-1 ", "Hola", {}}),
              ResultadoEnvio::Enviado);
    EXPECT_EQ(dialogs->lastText(), "Email ana@x.co;luis@y.co enviado con exito");
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_TRUE(server.requests()[0].body.startsWith("{'from': '','to': 'ana@x.co;luis@y.co', 'subject': 'Factura FV-1'"));

    server.answer(200, "Error de envio");
    EXPECT_EQ(enviarDocumentoPorEmail({"ana@x.co", "", "S", "Hola", {}}), ResultadoEnvio::NoEnviado);
    EXPECT_EQ(dialogs->lastText(), "No se envio correo por Problemas de Conexion");
    EXPECT_TRUE(GlobalC().gerror);

    server.answer(200, "Email enviado con exito.");
    EXPECT_EQ(enviarDocumentoPorEmail({"ana@x.co", "", "S", "Hola", {}}), ResultadoEnvio::Enviado);
    EXPECT_FALSE(GlobalC().gerror);  // cleared at each sending
}

}  // namespace
