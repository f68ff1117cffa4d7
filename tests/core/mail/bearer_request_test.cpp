// HTTPS requests with a bearer token against a loopback server.

#include <gtest/gtest.h>

#include "core/mail/bearer_request.h"
#include "core/session/global_c.h"
#include "support/https_test_server.h"
#include "support/mail_fixture.h"

using namespace qor;
using namespace std::chrono_literals;

namespace {

class SendGetRequestTest : public test::MailTest {
protected:
    SendGetRequestTest() : server(certificate) { GlobalC().esperaHttps = 1s; }
    test::HttpsTestServer server;
};

TEST_F(SendGetRequestTest, GetSendsTheTokenAndNoBodyAndReadsTheWholeAnswer)
{
    const QByteArray respuesta = QByteArray(4094, 'a') + "ñ";  // exactly 4096 bytes
    server.answer(200, respuesta);
    const QString texto = BearerRequest::SendGetRequest("FEL/GetAdquiriente?tipoDocumento=31&numeroDocumento=900123",
                                                        server.hostPort(), "GET", "tok-123", "");
    EXPECT_EQ(texto.toUtf8(), respuesta);
    EXPECT_TRUE(dialogs->shown().empty());

    const auto reqs = server.requests();
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].method, "GET");
    EXPECT_EQ(reqs[0].target, "/FEL/GetAdquiriente?tipoDocumento=31&numeroDocumento=900123");
    EXPECT_EQ(reqs[0].header("authorization"), "Bearer tok-123");
    EXPECT_EQ(reqs[0].header("content-type"), "application/json");
    EXPECT_EQ(reqs[0].header("accept"), "text/plain");
    EXPECT_TRUE(reqs[0].body.isEmpty());
    EXPECT_FALSE(reqs[0].hasHeader("content-length") && reqs[0].header("content-length") != "0");
}

TEST_F(SendGetRequestTest, PostSendsTheJsonBodyInUtf8)
{
    server.answer(200, "{\"ok\":\"sí\"}");
    EXPECT_EQ(
        BearerRequest::SendGetRequest("/cartera/documentos", server.hostPort(), "POST", "t", "{\"nombre\":\"Peña\"}"),
        "{\"ok\":\"sí\"}");
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].method, "POST");
    EXPECT_EQ(QString::fromUtf8(server.requests()[0].body), "{\"nombre\":\"Peña\"}");
}

TEST_F(SendGetRequestTest, FailuresShowTheirMessageAndGiveNothing)
{
    EXPECT_EQ(BearerRequest::SendGetRequest("/x", QStringLiteral("127.0.0.1:%1").arg(test::closedLoopbackPort()), "GET",
                                            "t", ""),
              "");
    EXPECT_EQ(dialogs->lastText(), "Error connecting to server.");

    server.silence(5s);
    EXPECT_EQ(BearerRequest::SendGetRequest("/x", server.hostPort(), "GET", "t", ""), "");
    EXPECT_TRUE(dialogs->lastText().startsWith("Error sending request: ")) << dialogs->lastText().toStdString();
    EXPECT_TRUE(dialogs->lastText().endsWith(" (Código: 28)")) << dialogs->lastText().toStdString();
    server.silence(0ms);

    server.answer(500, "<html>Error interno</html>");
    EXPECT_EQ(BearerRequest::SendGetRequest("/x", server.hostPort(), "GET", "t", ""), "");
    EXPECT_EQ(dialogs->lastText(), "El servidor respondió con un error (Código HTTP: 500)");

    EXPECT_EQ(BearerRequest::SendGetRequest("/x", "servidor/otro@host", "GET", "t", ""), "");
    EXPECT_EQ(dialogs->lastText(), "Error creating HTTP request.");
}

}  // namespace
