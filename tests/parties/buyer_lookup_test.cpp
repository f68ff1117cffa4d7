// The lookup of a buyer at the electronic-invoicing service against a loopback HTTPS
// server: both forms of the service, the values percent-encoded, the answers read, and a
// service that never answers given up within the short wait.

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "parties/buyer_lookup.h"
#include "support/https_test_server.h"
#include "support/mail_fixture.h"

using namespace qor;
using namespace std::chrono_literals;

namespace {

class BuyerLookupTest : public test::MailTest {
protected:
    BuyerLookupTest() : server(certificate) { SettingsStore::GrabaVarAd("GFELHOSTAPI", server.hostPort()); }
    ~BuyerLookupTest() override { GlobalC().gtoken.clear(); }
    test::HttpsTestServer server;
    HttpsBuyerLookup consulta{1s};
};

}  // namespace

TEST_F(BuyerLookupTest, InPortalModeTheTokenGoesAsBearerAndTheAnswerIsReadFromResponse)
{
    GlobalC().gtoken = "tok-portal";
    server.answer(200, R"({"response":{"ReceiverEmail":"ana@x.co","receiverName":"Ana Pérez"}})", "application/json");
    const std::optional<Adquiriente> a = consulta.consultar("31", "860001");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->nombre, "Ana Pérez");
    EXPECT_EQ(a->email, "ana@x.co");
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].method, "GET");
    EXPECT_EQ(server.requests()[0].target, "/FEL/GetAdquiriente?tipoDocumento=31&numeroDocumento=860001");
    EXPECT_EQ(server.requests()[0].header("authorization"), "Bearer tok-portal");
}

TEST_F(BuyerLookupTest, InTableModeTheServicePathIsAskedAndAnAmpersandStaysInsideItsValue)
{
    server.answer(200, R"({"ReceiverEmail":"b@y.co","receiverName":"Luis"})", "application/json");
    const std::optional<Adquiriente> a = consulta.consultar("13", "12&tipoDocumento=99");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->nombre, "Luis");
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].target, "/fel/GetAcquirer?tipoDocumento=13&numeroDocumento=12%26tipoDocumento%3D99");
    EXPECT_FALSE(server.requests()[0].hasHeader("authorization"));
}

TEST_F(BuyerLookupTest, NoAnswerOrAnAnswerThatCannotBeReadGivesNothing)
{
    GlobalC().gtoken = "t";
    for (const QByteArray& cuerpo : {QByteArray("no es json"), QByteArray("\"texto\""), QByteArray(R"({"otro":1})")}) {
        server.answer(200, cuerpo);
        EXPECT_FALSE(consulta.consultar("31", "1")) << cuerpo.constData();
    }
    server.answer(500, R"({"response":{"receiverName":"X"}})");
    EXPECT_FALSE(consulta.consultar("31", "1"));

    server.silence(10s);
    QElapsedTimer reloj;
    reloj.start();
    EXPECT_FALSE(consulta.consultar("31", "1"));
    EXPECT_LT(reloj.elapsed(), 5000);
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST(BuyerDocumentTest, TheServiceCodesAndNumbersOfEachType)
{
    const char* const casos[][3] = {{"L", "48", ""}, {"D", "42", ""}, {"O", "50", ""}, {"U", "11", ""},
                                    {"N", "31", ""}, {"T", "12", ""}, {"E", "22", ""}, {"C", "13", ""}};
    for (const auto& c : casos) EXPECT_EQ(codigoDocumentoAdquiriente(c[0], false), c[1]) << c[0];
    EXPECT_EQ(codigoDocumentoAdquiriente("C", true), "31");
    EXPECT_EQ(numeroDocumentoAdquiriente("860001-7", "31"), "860001");
    EXPECT_EQ(numeroDocumentoAdquiriente("X-1", "22"), "X-1");
    EXPECT_EQ(numeroDocumentoAdquiriente("X-1", "50"), "X-1");
}
