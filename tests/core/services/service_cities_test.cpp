// The download of the web service's city list against a loopback HTTPS server: the list,
// the one-time conversions after a list with cities, the progress shown, and the answers
// that leave no list.

#include <gtest/gtest.h>

#include "core/services/service_cities.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "platform/ui/progress.h"
#include "support/https_test_server.h"
#include "support/mail_fixture.h"

using namespace qor;
using namespace std::chrono_literals;

namespace {

struct ProgresoGrabado : ui::ProgressReporter {
    void show(const QString& m) override { mensajes << m; }
    void setMessage(const QString& m) override { mensajes << m; }
    void setItem(const QString& i) override { items << i; }
    void close() override { ++cierres; }
    QStringList mensajes;
    QStringList items;
    int cierres = 0;
};

class ServiceCitiesTest : public test::MailTest {
protected:
    ServiceCitiesTest() : server(certificate)
    {
        GlobalC().esperaHttps = 1s;
        GlobalC().gtoken = QStringLiteral("tok-9");
        SettingsStore::GrabaVarAd(ServiceCities::kClaveHostTablas, server.hostPort());
        anterior = setConversionesCiudades({.actualizarCodCiudadApi = [this] { ++ciudades; },
                                            .actualizarCodMunApi = [this] { ++municipios; }});
        progresoAnterior = ui::setProgressReporter(progreso);
    }
    ~ServiceCitiesTest() override
    {
        setConversionesCiudades(anterior);
        ui::setProgressReporter(progresoAnterior);
    }

    test::HttpsTestServer server;
    std::shared_ptr<ProgresoGrabado> progreso = std::make_shared<ProgresoGrabado>();
    std::shared_ptr<ui::ProgressReporter> progresoAnterior;
    ConversionesCiudades anterior;
    int ciudades = 0;
    int municipios = 0;
};

TEST_F(ServiceCitiesTest, ThreeCitiesFillTheListAndRunEachConversionOnce)
{
    const QString pais40 = QString(40, QLatin1Char('P'));
    server.answer(200, QStringLiteral(R"([
        {"CODPAIS":"169","NOMPAIS":"%1","CODDEP":"11","NOMDEP":"BOGOTA D.C.","CODCIUDAD":"11001","NOMCIUDAD":"Bogotá"},
        {"CODPAIS":"169","NOMPAIS":"COLOMBIA","CODCIUDAD":"05001","NOMCIUDAD":"Medellín","CODMIN":"5001"},
        {"CODPAIS":"169","NOMPAIS":"COLOMBIA","CODCIUDAD":"76001","NOMCIUDAD":"Cali"}])")
                           .arg(pais40)
                           .toUtf8());
    ServiceCities::GetAllCiudades(QStringLiteral("tok-9"), true);

    const std::vector<CiudadServicio>& l = GlobalC().QCiudane;
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0].codigo, "11001");
    EXPECT_EQ(l[0].pais, pais40.left(25));
    EXPECT_EQ(l[0].nombreMayusculas, "BOGOTÁ");
    EXPECT_EQ(l[0].nombreSinAcentos, "BOGOTA");
    EXPECT_EQ(l[1].codMin, "5001");
    EXPECT_EQ(l[2].departamento, "");  // a missing member is empty
    EXPECT_EQ(ciudades, 1);
    EXPECT_EQ(municipios, 1);

    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].target, "/v2/tablas/Ciudades/GetAllCiudades");
    EXPECT_EQ(server.requests()[0].header("authorization"), "Bearer tok-9");
    EXPECT_EQ(progreso->mensajes,
              QStringList({"Obteniendo Información de las Ciudades", "Insertando Información de las Ciudades"}));
    EXPECT_EQ(progreso->items[0], "CODPAIS: 169 - NOMPAIS: " + pais40.left(30) + "...");
    EXPECT_EQ(progreso->cierres, 1);

    // a conversion already marked done does not run again
    SettingsStore::GrabaVar("GACTUALIZACIUDADESAPI", "S");
    ServiceCities::GetAllCiudades(QStringLiteral("tok-9"), false);
    EXPECT_EQ(ciudades, 1);
    EXPECT_EQ(municipios, 2);
}

TEST_F(ServiceCitiesTest, AnswersWithoutCitiesLeaveNoListAndConvertNothing)
{
    GlobalC().QCiudane = {{"1", "UNA", "PAIS", "DEP"}};
    server.answer(200, "[]");
    ServiceCities::GetAllCiudades(QStringLiteral("tok-9"), true);
    EXPECT_TRUE(GlobalC().QCiudane.empty());
    EXPECT_EQ(ciudades + municipios, 0);
    EXPECT_EQ(SettingsStore::LeeVar("GACTUALIZACIUDADESAPI"), "");
    EXPECT_EQ(progreso->cierres, 1);

    GlobalC().QCiudane = {{"1", "UNA", "PAIS", "DEP"}};
    server.answer(200, "no es json");
    ServiceCities::GetAllCiudades(QStringLiteral("tok-9"), false);
    EXPECT_EQ(dialogs->lastText(), "JSON no Valido, advertencia: no es json");
    EXPECT_TRUE(GlobalC().QCiudane.empty());
    EXPECT_EQ(ciudades + municipios, 0);

    // a request that fails leaves the list as it was
    GlobalC().QCiudane = {{"1", "UNA", "PAIS", "DEP"}};
    server.answer(500, "falla");
    ServiceCities::GetAllCiudades(QStringLiteral("tok-9"), false);
    EXPECT_EQ(GlobalC().QCiudane.size(), 1u);
}

}  // namespace
