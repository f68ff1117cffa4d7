// Rows of the previous fiscal year's database carried over to this year's by business code:
// ids differ between the two databases, codes do not.

#include <gtest/gtest.h>

#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "invoicing/previous_year_translation.h"
#include "platform/db/connection.h"
#include "platform/db/sql_script.h"
#include "platform/db/value.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;
using documentos::Maestro;
using documentos::TraduccionAnoAnterior;

namespace {

class PreviousYearTranslationTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(DatosCAux().IBCBDActual, R"(
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (9, '900', '900', 'CLIENTE');
            INSERT INTO BODEGA (BODID, CODIGO, NOMBRE) VALUES (4, '01', 'PRINCIPAL');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (20, 'A1', 'ARTICULO');
            INSERT INTO CENTROS (CENID, NRO, DESCRIP) VALUES (3, '10', 'VENTAS');
        )");
        anterior = newDatabase(DatabaseKind::Company, "ANTERIOR.FDB");
        ant.setParams(anterior);
        ant.open();
        db::runSqlScript(ant, R"(
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (30, '900', '900', 'CLIENTE');
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (31, '700', '700', 'YA NO ESTA');
            INSERT INTO BODEGA (BODID, CODIGO, NOMBRE) VALUES (40, '01', 'PRINCIPAL');
            INSERT INTO BODEGA (BODID, CODIGO, NOMBRE) VALUES (41, '09', 'CERRADA');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (200, 'A1', 'ARTICULO');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (201, 'B7', 'RETIRADO');
            INSERT INTO CENTROS (CENID, NRO, DESCRIP) VALUES (30, '10', 'VENTAS');
        )");
    }

    db::ConnectParams anterior;
    db::Connection ant{"ANT"};
};

TEST_F(PreviousYearTranslationTest, IdsAreCarriedOverByCodeAndAMissingCounterpartIsNamed)
{
    TraduccionAnoAnterior t(ant, DatosCAux().IBCBDActual);
    struct Caso {
        Maestro m;
        int anterior;
        std::optional<qint64> actual;
        QString codigo;
    };
    const Caso casos[] = {
        {Maestro::Tercero, 30, 9, "900"},   {Maestro::Tercero, 31, std::nullopt, "700"},
        {Maestro::Bodega, 40, 4, "01"},     {Maestro::Bodega, 41, std::nullopt, "09"},
        {Maestro::Articulo, 200, 20, "A1"}, {Maestro::Articulo, 201, std::nullopt, "B7"},
        {Maestro::Centro, 30, 3, "10"},     {Maestro::Articulo, 999, std::nullopt, ""},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(t.codigo(c.m, db::Value(c.anterior)), c.codigo) << c.anterior;
        EXPECT_EQ(t.id(c.m, db::Value(c.anterior)), c.actual) << c.anterior;
        EXPECT_EQ(t.valor(c.m, db::Value(c.anterior)).isNull(), !c.actual) << c.anterior;
    }
    // a blank reference stays blank, without a lookup of code "0"
    EXPECT_EQ(t.id(Maestro::Tercero, db::Value()), std::nullopt);
    EXPECT_EQ(t.codigo(Maestro::Tercero, db::Value(0)), "");

    EXPECT_EQ(TraduccionAnoAnterior::noExiste(Maestro::Articulo, "B7"), "Articulo B7 NO EXISTE, No se inserto Detalle!!!");
    EXPECT_EQ(TraduccionAnoAnterior::noExiste(Maestro::Bodega, "09"), "Bodega 09 NO EXISTE, No se inserto Detalle!!!");
    EXPECT_EQ(TraduccionAnoAnterior::noExiste(Maestro::Concepto, "RF"),
              "Concepto de Retenciones RF NO EXISTE, No se inserto Detalle!!!");
}

TEST_F(PreviousYearTranslationTest, ThePreviousYearIsTheComparativeDatabaseOfTheSettings)
{
    QString error;
    EXPECT_EQ(documentos::abrirAnoAnterior(error), nullptr);  // no setting, no database
    EXPECT_EQ(error, "");

    SettingsStore::GrabaVar("GCONBDCOMPARATIVO", folder.file("NOESTA.FDB"));
    EXPECT_EQ(documentos::abrirAnoAnterior(error), nullptr);
    EXPECT_EQ(error, "Base de Datos Anterior: " + folder.file("NOESTA.FDB") + " No Existe!!!");

    error.clear();
    SettingsStore::GrabaVar("GCONBDCOMPARATIVO", anterior.database);
    const auto c = documentos::abrirAnoAnterior(error);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(error, "");
    EXPECT_EQ(TraduccionAnoAnterior(*c, DatosCAux().IBCBDActual).id(Maestro::Bodega, db::Value(40)), 4);
}

}  // namespace
