// HTTPS requests through the client: what goes out, what comes back, and how it fails.

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "platform/net/http_client.h"
#include "platform/net/tls_trust.h"
#include "support/https_test_server.h"
#include "support/test_env.h"

using namespace qor;
using namespace std::chrono_literals;

namespace {

class HttpClientTest : public ::testing::Test {
protected:
    HttpClientTest() : certificate(test::makeTestCertificate(folder.path())), server(certificate)
    {
        net::setTrustedCaFile(certificate.certFile);
    }
    ~HttpClientTest() override { net::setTrustedCaFile({}); }

    net::HttpRequest request(const QString& path, int port = 0)
    {
        net::HttpRequest r;
        r.url = QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(port ? port : server.port()).arg(path));
        r.limits.idleTimeout = 1s;
        r.limits.connectTimeout = 2s;
        return r;
    }

    test::TempFolder folder;
    test::TestCertificate certificate;
    test::HttpsTestServer server;
};

TEST_F(HttpClientTest, PostCarriesHeadersAndBodyAndGetsTheAnswer)
{
    server.answer(201, "creado ñ");
    net::HttpRequest r = request("/v2/documentos?x=1");
    r.method = "POST";
    r.headers = {{"Accept", "text/plain"}, {"Authorization", "Bearer abc"}};
    r.body = "{\"a\":\"ñ\"}";
    const net::HttpResponse a = net::sendHttp(r);
    ASSERT_TRUE(a.success()) << a.errorText.toStdString();
    EXPECT_EQ(a.status, 201);
    EXPECT_EQ(a.body, "creado ñ");

    const auto reqs = server.requests();
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].method, "POST");
    EXPECT_EQ(reqs[0].target, "/v2/documentos?x=1");
    EXPECT_EQ(reqs[0].header("accept"), "text/plain");  // replaces the client's own
    EXPECT_EQ(reqs[0].header("authorization"), "Bearer abc");
    EXPECT_EQ(reqs[0].body, "{\"a\":\"ñ\"}");
}

TEST_F(HttpClientTest, AnErrorStatusIsAnAnswerButNotASuccess)
{
    server.answer(500, "<html>error</html>");
    const net::HttpResponse a = net::sendHttp(request("/x"));
    EXPECT_TRUE(a.answered());
    EXPECT_FALSE(a.success());
    EXPECT_EQ(a.status, 500);
}

TEST_F(HttpClientTest, AnUntrustedCertificateIsRefused)
{
    net::setTrustedCaFile({});  // the system's store does not know the test's certificate
    const net::HttpResponse a = net::sendHttp(request("/x"));
    EXPECT_EQ(a.failure, net::HttpResponse::Failure::Transfer);
    EXPECT_EQ(a.errorCode, CURLE_PEER_FAILED_VERIFICATION);
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(HttpClientTest, RefusedAndSilentServersFail)
{
    const net::HttpResponse refused = net::sendHttp(request("/x", test::closedLoopbackPort()));
    EXPECT_EQ(refused.failure, net::HttpResponse::Failure::Connect);

    server.silence(5s);
    QElapsedTimer t;
    t.start();
    const net::HttpResponse silent = net::sendHttp(request("/x"));
    EXPECT_EQ(silent.failure, net::HttpResponse::Failure::Transfer);
    EXPECT_EQ(silent.errorCode, CURLE_OPERATION_TIMEDOUT);
    EXPECT_LT(t.elapsed(), 4000);
}

TEST_F(HttpClientTest, ABadUrlOrHeaderIsNotSent)
{
    net::HttpRequest r = request("/x");
    r.url = QUrl("ftp://127.0.0.1/x");
    EXPECT_EQ(net::sendHttp(r).failure, net::HttpResponse::Failure::Setup);
    r = request("/x");
    r.headers = {{"Authorization", "Bearer a\r\nX-Otro: b"}};
    EXPECT_EQ(net::sendHttp(r).failure, net::HttpResponse::Failure::Setup);
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
