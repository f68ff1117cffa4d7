// The lookup of a numbering resolution against a loopback HTTPS server standing for the
// electronic-invoicing service: the request as sent, the answer as an object or as a
// one-element array, a resolution not found, and failures.

#include <gtest/gtest.h>

#include "accounting/resolution_lookup.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "platform/db/sql_script.h"
#include "support/https_test_server.h"
#include "support/mail_fixture.h"

using namespace qor;
using namespace std::chrono_literals;

namespace {

class ResolutionLookupTest : public test::MailTest {
protected:
    ResolutionLookupTest() : server(certificate) { SettingsStore::GrabaVarAd(kClaveHostFel, server.hostPort()); }
    test::HttpsTestServer server;
};

const QByteArray kRespuesta =
    R"({"clavetecnica":"fc8eac422eba16e22ffd8c6f94b3f40a6e38162c","fechainicial":"2019-01-19","fechafinal":"2030-01-19",)"
    R"("desde":1,"hasta":"5000000"})";

}  // namespace

TEST_F(ResolutionLookupTest, FindsTheResolutionAndSendsItsArgumentsEncoded)
{
    server.answer(200, kRespuesta, "application/json");
    const ResultadoResolucion r = consultarResolucion("900123456", "18760000001", "SETT", 2s);
    ASSERT_EQ(r.estado, ResultadoResolucion::Encontrada) << r.error.toStdString();
    EXPECT_EQ(r.datos.claveTecnica, "fc8eac422eba16e22ffd8c6f94b3f40a6e38162c");
    EXPECT_EQ(r.datos.desde, "1");
    EXPECT_EQ(r.datos.hasta, "5000000");
    EXPECT_EQ(r.datos.fechaInicial, "19/01/2019");
    EXPECT_EQ(r.datos.fechaFinal, "19/01/2030");
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].method, "GET");
    EXPECT_EQ(server.requests()[0].target, "/PREFIJO/GetDataResolucion?Cliente=900123456&resolucion=18760000001&prefijo=SETT");
    EXPECT_FALSE(server.requests()[0].hasHeader("authorization"));

    // what is typed cannot add parameters nor change the path; the access key is a setting
    SettingsStore::GrabaVarAd(kClaveAccesoFel, "clave-de-prueba");
    consultarResolucion("900123456", "187&prefijo=XX", "A B/../", 2s);
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(server.requests()[1].target,
              "/PREFIJO/GetDataResolucion?Cliente=900123456&resolucion=187%26prefijo%3DXX&prefijo=A%20B%2F..%2F");
    EXPECT_EQ(server.requests()[1].header("authorization"), "Bearer clave-de-prueba");
}

TEST_F(ResolutionLookupTest, AOneElementArrayIsReadLikeTheObject)
{
    server.answer(200, "[" + kRespuesta + "]", "application/json");
    const ResultadoResolucion r = consultarResolucion("900123456", "18760000001", "SETT", 2s);
    ASSERT_EQ(r.estado, ResultadoResolucion::Encontrada);
    EXPECT_EQ(r.datos.claveTecnica, "fc8eac422eba16e22ffd8c6f94b3f40a6e38162c");
    EXPECT_EQ(r.datos.fechaFinal, "19/01/2030");
}

TEST_F(ResolutionLookupTest, NotFoundAndFailures)
{
    for (const QByteArray& vacia : {QByteArray("{}"), QByteArray("[]"), QByteArray(R"([{"clavetecnica":""}])"),
                                    QByteArray("Resolución inexistente")}) {
        server.answer(200, vacia);
        EXPECT_EQ(consultarResolucion("9", "1", "A", 2s).estado, ResultadoResolucion::NoEncontrada) << vacia.constData();
    }

    server.answer(500, "error interno");
    ResultadoResolucion r = consultarResolucion("9", "1", "A", 2s);
    EXPECT_EQ(r.estado, ResultadoResolucion::Error);
    EXPECT_EQ(r.error, "El servidor respondió con un error (Código HTTP: 500)");

    SettingsStore::GrabaVarAd(kClaveHostFel, QStringLiteral("127.0.0.1:%1").arg(test::closedLoopbackPort()));
    r = consultarResolucion("9", "1", "A", 2s);
    EXPECT_EQ(r.estado, ResultadoResolucion::Error);
    EXPECT_FALSE(r.error.isEmpty());

    SettingsStore::GrabaVarAd(kClaveHostFel, "");
    r = consultarResolucion("9", "1", "A", 2s);
    EXPECT_EQ(r.estado, ResultadoResolucion::Error);
    EXPECT_TRUE(r.error.contains(kClaveHostFel));
}

TEST_F(ResolutionLookupTest, TheCompanyTaxNumberComesFromItsOwnThirdParty)
{
    EXPECT_EQ(nitEmpresaResolucion(), "");
    db::runSqlScript(DatosCAux().IBCBDActual, R"(
        INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (50, 'EMP', '900123456-7', 'LA EMPRESA');
        INSERT INTO VARIOS (VARIAB, CONTENIDO) VALUES ('GNITTEREMP', 'EMP');
    )");
    EXPECT_EQ(nitEmpresaResolucion(), "900123456");
}
