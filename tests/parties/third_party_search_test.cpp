// The statements of the screen of third parties on a small company: the search by each
// column with texts that hold quotes and wildcards, the listing of the classified third
// parties, the user's city filter in both city modes, the active-only setting and the
// filter by type of third party.

#include <gtest/gtest.h>

#include "core/session/datos_c_aux.h"
#include "invoicing/api/datos_f.h"
#include "parties/third_party_search.h"
#include "platform/data/dataset.h"
#include "platform/db/sql_script.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

class ThirdPartySearchTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(DatosCAux().IBCBDActual, R"(
            INSERT INTO CIUDANE (CIUDANEID, CODIGO, NOMBRE) VALUES (7, '05001', 'MEDELLIN');
            INSERT INTO CIUDANE (CIUDANEID, CODIGO, NOMBRE) VALUES (8, '11001', 'BOGOTA');
            INSERT INTO CIUDANE (CIUDANEID, CODIGO, NOMBRE) VALUES (9, '76001', 'CALI');
            INSERT INTO CLASIFICA (CLASIFICAID, CODIGO, NOMBRE) VALUES (5, '05', 'MAYORISTA');
            INSERT INTO CLASIFICA (CLASIFICAID, CODIGO, NOMBRE) VALUES (3, '03', 'DETAL');
            INSERT INTO ZONAS (ZONAID, CODIGO, NOMBRE) VALUES (2, 'N', 'NORTE');
            INSERT INTO TERCEROS (NIT, NITTRI, NOMBRE, CIUDANEID, CODCIUDADAPI, CLASIFICAID, ZONA1, CONSRUTA,
                                  CLIENTE, PROVEED, INACTIVO)
              VALUES ('10', '8001', 'ANA O''HARA', 7, '05001', 5, 2, '002', 'S', 'S', NULL);
            INSERT INTO TERCEROS (NIT, NITTRI, NOMBRE, CIUDANEID, CODCIUDADAPI, CLASIFICAID, ZONA1, CONSRUTA,
                                  CLIENTE, PROVEED, INACTIVO)
              VALUES ('20', '8002', 'ANDRES 100% PURO', 8, '11001', 3, 2, '001', 'S', 'N', 'N');
            INSERT INTO TERCEROS (NIT, NITTRI, NOMBRE, CIUDANEID, CODCIUDADAPI, CLASIFICAID, ZONA1, CONSRUTA,
                                  CLIENTE, PROVEED, INACTIVO)
              VALUES ('30', '8003', 'ANTONIO', 9, '76001', 5, 1, '001', 'N', 'S', 'S');
        )");
    }
    QString nits(const ConsultaTerceros& c)
    {
        aplicarConsultaTerceros(ds, c);
        QStringList l;
        for (ds.first(); !ds.eof(); ds.next()) l << ds.field("NIT").asString();
        return l.join(',');
    }
    QString buscar(OrdenTerceros orden, const QString& texto, db::SqlCondition ciudades = {}, bool activos = false)
    {
        return nits(consultaBusquedaTerceros(
            {.orden = orden, .texto = texto, .conRuta = false, .ciudades = ciudades, .soloActivos = activos}));
    }
    data::Dataset& ds = DatosF().TTerceros;
};

}  // namespace

TEST_F(ThirdPartySearchTest, EachColumnSearchesByItsPrefixWithTheTextOnlyAsAParameter)
{
    const struct {
        OrdenTerceros orden;
        QString texto;
        const char* nits;
    } casos[] = {
        {OrdenTerceros::Nombre, "AN", "10,20,30"},
        {OrdenTerceros::Nombre, "ANA O'", "10"},            // a quote is just a character
        {OrdenTerceros::Nombre, "AN%100%", "20"},           // the user's own wildcard
        {OrdenTerceros::Nombre, "%'; DELETE FROM X", ""},  // harmless, nothing found
        {OrdenTerceros::Codigo, "2", "20"},
        {OrdenTerceros::Nit, "8003", "30"},
        {OrdenTerceros::NitCodigo, "3", "30"},            // by code
        {OrdenTerceros::NitCodigo, "8001", "10"},         // by identification
        {OrdenTerceros::Zona, "N", "10,20"},              // ordered by the zone's key
        {OrdenTerceros::Clasificacion, "DET", "20"},
        {OrdenTerceros::Codigo, "*", "00,10,20,30,ANULA"},
        {OrdenTerceros::Codigo, QString(120, 'X'), ""},  // longer than the column
    };
    for (const auto& c : casos) EXPECT_EQ(buscar(c.orden, c.texto), c.nits) << c.texto.toStdString();
    EXPECT_EQ(consultaBusquedaTerceros({.orden = OrdenTerceros::Clasificacion, .texto = "DET"}).filtro,
              "CLASIFICACION=DET");
}

TEST_F(ThirdPartySearchTest, AllByClassificationListsEachClassifiedThirdPartyOnceInClassificationOrder)
{
    EXPECT_EQ(buscar(OrdenTerceros::Clasificacion, "*"), "20,10,30");
}

TEST_F(ThirdPartySearchTest, TheUserSeesOnlyTheThirdPartiesOfTheirCitiesInBothCityModes)
{
    EXPECT_EQ(buscar(OrdenTerceros::Nombre, "AN", filtroCiudadesTerceros("05001,11001", false)), "10,20");
    EXPECT_EQ(buscar(OrdenTerceros::Nombre, "*", filtroCiudadesTerceros(" 76001 ,", false)), "30");
    EXPECT_EQ(buscar(OrdenTerceros::Nombre, "*", filtroCiudadesTerceros("11001", true)), "20");
    const db::SqlCondition f = filtroCiudadesTerceros("05001,' OR 1=1 --", false);
    EXPECT_EQ(f.params.size(), 2u);
    EXPECT_FALSE(f.text.contains("05001"));
    EXPECT_EQ(buscar(OrdenTerceros::Nombre, "*", f), "10");
    EXPECT_TRUE(filtroCiudadesTerceros(" , ", false).isEmpty());
}

TEST_F(ThirdPartySearchTest, TheActiveOnlySettingHidesInactiveThirdParties)
{
    EXPECT_EQ(buscar(OrdenTerceros::Nombre, "AN", {}, true), "10,20");
}

TEST_F(ThirdPartySearchTest, TheTypeFilterTakesTheThirdPartiesOfEveryTickedRoleInTheSearchOrder)
{
    EXPECT_EQ(nits(consultaPorTipoTerceros({"CLIENTE", "PROVEED"}, OrdenTerceros::Nombre, false)), "10");
    EXPECT_EQ(nits(consultaPorTipoTerceros({"PROVEED"}, OrdenTerceros::Codigo, false)), "10,30");
    // by zone and route consecutive, each row with its zone code and consecutive
    EXPECT_EQ(nits(consultaPorTipoTerceros({"CLIENTE"}, OrdenTerceros::ZonaRuta, true)), "20,10");
    EXPECT_EQ(nits(consultaPorTipoTerceros({"PROVEED"}, OrdenTerceros::ZonaRuta, true)), "30,10");
    ds.first();
    EXPECT_EQ(ds.field("ZONACONSEC").asString(), "00001");
    EXPECT_THROW(consultaPorTipoTerceros({"NOMBRE"}, OrdenTerceros::Nombre, false), std::invalid_argument);
}
