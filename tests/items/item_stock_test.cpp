// The item's stock as the item screen shows it: by warehouse (temporary warehouses left
// out, the location of the last posted movement for an item without stock, the component
// of a combo, wholesale units), from a central database through a connection of its own,
// and the period totals with their running balances.

#include <gtest/gtest.h>

#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/global_f.h"
#include "items/item_stock.h"
#include "platform/db/connection.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

class ItemStockTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(DatosCAux().IBCBDActual, R"(
            INSERT INTO SUCURSAL (SUCID, CODSUC, NOMSUC) VALUES (2, '02', 'NORTE');
            INSERT INTO BODEGA (BODID, CODIGO, NOMBRE, SUCID) VALUES (2, '01', 'PRINCIPAL', 1);
            INSERT INTO BODEGA (BODID, CODIGO, NOMBRE, SUCID, BODTEMP) VALUES (3, '02', 'TEMPORAL', 1, 'S');
            INSERT INTO BODEGA (BODID, CODIGO, NOMBRE, SUCID, BODTEMP) VALUES (4, '03', 'PATIO', 1, 'N');
            INSERT INTO GRUPMAT (GRUPMATID, CODIGO, DESCRIP) VALUES (2, '01.', 'BEBIDAS');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, GRUPMATID, TIPOIVAID, FACTOR) VALUES (10, 'A1', 'AGUA', 2, 1, 12);
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, GRUPMATID, TIPOIVAID, FACTOR) VALUES (11, 'A2', 'ARROZ', 2, 1, 1);
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, GRUPMATID, TIPOIVAID, FACTOR) VALUES (12, 'A3', 'AVENA', 2, 1, 1);
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, GRUPMATID, TIPOIVAID, FACTOR) VALUES (13, 'C1', 'COMBO', 1, 1, 1);
            INSERT INTO SALMATERIAL (MATID, SUCID, BODID, EXISTENC) VALUES (10, 1, 2, 30);
            INSERT INTO SALMATERIAL (MATID, SUCID, BODID, EXISTENC) VALUES (10, 1, 3, 5);
            INSERT INTO SALMATERIAL (MATID, SUCID, BODID, EXISTENC) VALUES (10, 2, 4, 7);
            INSERT INTO SALMATERIAL (MATID, SUCID, BODID, EXISTENC) VALUES (11, 1, 3, 9);
            INSERT INTO UBICACIONXBOD (MATID, BODID, UBICACION) VALUES (10, 2, 'E1');
            INSERT INTO UBICACIONXBOD (MATID, BODID, UBICACION) VALUES (10, 2, 'E2');
            INSERT INTO UBICACIONXBOD (MATID, BODID, UBICACION) VALUES (12, 4, 'PASILLO 9');
        )");
        GlobalC().gsucursal = 1;
        GlobalC().ganofis = "2026";
        GlobalF().gUnidadPred = 0;
    }
    static void movimiento(int kardexid, const char* codcomp, const char* fecha, bool asentado, int bodid,
                           const char* prioridad = "1", double cantidad = 1)
    {
        db::runSqlScript(DatosCAux().IBCBDActual,
                         QString("INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO, SUCID, FECHA, FECASENTAD)"
                                 " VALUES (%1, '%2', '00', '%1', 1, '%3', %4);"
                                 "INSERT INTO DEKARDEX (KARDEXID, MATID, BODID, PRIORIDAD, CANMAT)"
                                 " VALUES (%1, 12, %5, '%6', %7);")
                             .arg(kardexid)
                             .arg(codcomp, fecha, asentado ? QString("'%1'").arg(fecha) : QString("NULL"))
                             .arg(bodid)
                             .arg(prioridad)
                             .arg(cantidad));
    }
    static std::vector<ExistenciaBodega> existencias(int matid)
    {
        const std::optional<std::vector<ExistenciaBodega>> r = ExistenciasArticulo::ExisArt(matid);
        EXPECT_TRUE(r.has_value());
        return r.value_or(std::vector<ExistenciaBodega>{});
    }
};

}  // namespace

TEST_F(ItemStockTest, StockByWarehouseLeavesOutTemporaryWarehousesAndShowsLocationsAndWholesaleUnits)
{
    std::vector<ExistenciaBodega> r = existencias(10);
    ASSERT_EQ(r.size(), 1u);  // the temporary warehouse and the other branch are left out
    EXPECT_EQ(r[0].codigo, "01");
    EXPECT_EQ(r[0].nombre, "PRINCIPAL");
    EXPECT_DOUBLE_EQ(r[0].valor, 30);
    EXPECT_EQ(r[0].ubicacion, "E1, E2");

    GlobalF().gUnidadPred = 1;  // wholesale: 30 / 12
    r = existencias(10);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_DOUBLE_EQ(r[0].valor, 2.5);

    EXPECT_TRUE(existencias(11).empty());  // stock only in a temporary warehouse

    // the warehouse set: the default warehouse with MOSTEXISTBODPRE
    SettingsStore::GrabaVar("MOSTEXISTBODPRE", "S");
    GlobalF().gBodegaPred = "03";
    EXPECT_TRUE(existencias(10).empty());
    SettingsStore::GrabaVar("GEXISBODPERM", "S");
    GlobalF().gbodper = "@X,01";
    EXPECT_EQ(existencias(10).size(), 1u);
}

TEST_F(ItemStockTest, AnItemWithoutStockShowsTheLocationOfItsLastPostedMovementOfTheYear)
{
    EXPECT_TRUE(existencias(12).empty());  // no movement yet

    movimiento(1, "FV", "2026-03-01", true, 4);
    movimiento(2, "FV", "2026-05-01", true, 2);   // later, but no location there
    movimiento(3, "FV", "2026-06-01", false, 2);  // not posted
    movimiento(4, "PV", "2026-07-01", true, 4);   // orders do not count
    movimiento(5, "FV", "2025-12-31", true, 4);   // another year
    std::vector<ExistenciaBodega> r = existencias(12);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].matid, 12);
    EXPECT_EQ(r[0].codigo, "03");
    EXPECT_DOUBLE_EQ(r[0].valor, 0);
    EXPECT_EQ(r[0].ubicacion, "PASILLO 9");
}

TEST_F(ItemStockTest, AComboShowsItsComponentOfPriceOneOrNothing)
{
    SettingsStore::GrabaVar("GREEMPCOMBOS", "S");
    db::runSqlScript(DatosCAux().IBCBDActual,
                     "INSERT INTO COMBOMAT (MATID, MATIDHIJO, CANTIDAD, PRECIOC) VALUES (13, 10, 1, 0);");
    EXPECT_TRUE(existencias(13).empty());
    db::runSqlScript(DatosCAux().IBCBDActual,
                     "INSERT INTO COMBOMAT (MATID, MATIDHIJO, CANTIDAD, PRECIOC) VALUES (13, 10, 1, 1);");
    const std::vector<ExistenciaBodega> r = existencias(13);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].codigo, "01");
    EXPECT_DOUBLE_EQ(r[0].valor, 30);
}

TEST_F(ItemStockTest, TheRemoteViewReadsTheCentralDatabaseByCodesAndLeavesNoConnectionOpen)
{
    const db::ConnectParams central = newDatabase(DatabaseKind::Company, "CENTRAL.FDB");
    {
        db::Connection c("central");
        c.setParams(central);
        c.open();
        db::runSqlScript(c, R"(
            INSERT INTO BODEGA (BODID, CODIGO, NOMBRE, SUCID) VALUES (7, 'C7', 'CENTRAL', 1);
            INSERT INTO BODEGA (BODID, CODIGO, NOMBRE, SUCID) VALUES (8, 'C8', 'VACIA', 1);
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, TIPOIVAID) VALUES (50, 'A1', 'AGUA', 1);
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, TIPOIVAID) VALUES (51, 'A2', 'ARROZ', 1);
            INSERT INTO SALMATERIAL (MATID, SUCID, BODID, EXISTENC) VALUES (50, 1, 7, 40);
            INSERT INTO SALMATERIAL (MATID, SUCID, BODID, EXISTENC) VALUES (50, 1, 8, 0);
            INSERT INTO SALMATERIAL (MATID, SUCID, BODID, EXISTENC) VALUES (51, 1, 7, 3);
        )");
        c.close();
    }
    SettingsStore::GrabaVar("SIN_SERVIDORSINCRONIZA", central.server);
    SettingsStore::GrabaVar("SIN_RUTASINCRONIZA", central.database);
    const std::optional<std::vector<ExistenciaBodega>> r = ExistenciasArticulo::ExisArtAnt(10);
    ASSERT_TRUE(r.has_value());
    ASSERT_EQ(r->size(), 1u);
    EXPECT_EQ(r->at(0).codigo, "C7");
    EXPECT_DOUBLE_EQ(r->at(0).valor, 40);
    EXPECT_FALSE(DatosCAux().IBCBDAnterior.isOpen());  // the previous-year connection is left alone
    // nothing stays attached to the central database: it can be dropped
    db::Connection c("drop");
    c.setParams(central);
    c.open();
    EXPECT_NO_THROW(c.dropDatabase());

    SettingsStore::GrabaVar("SIN_SERVIDORSINCRONIZA", "");
    SettingsStore::GrabaVar("SIN_RUTASINCRONIZA", folder.file("NADA.FDB"));
    dialogs->clear();
    EXPECT_FALSE(ExistenciasArticulo::ExisArtAnt(10).has_value());
    EXPECT_EQ(dialogs->lastText(), "No se puede Conectar a :" + folder.file("NADA.FDB"));
}

TEST_F(ItemStockTest, MonthlyTotalsCarryTheirRunningBalancesForAllBranchesAndTheCurrentOne)
{
    db::runSqlScript(DatosCAux().IBCBDActual, R"(
        UPDATE SALMATERIAL SET ENTCAN00 = 10, SALCAN00 = 3, ENTCAN01 = 5, SALCAN01 = 2, ENTVAL00 = 100, SALVAL00 = 30,
                               ENTCAN02 = 0, SALCAN02 = 1
          WHERE MATID = 10 AND BODID = 2;
        UPDATE SALMATERIAL SET ENTCAN00 = 1 WHERE MATID = 10 AND BODID = 4;
    )");
    const TotalesMesArticulo t = ExistenciasArticulo::TotalMes(10, "");
    ASSERT_EQ(t.todas.size(), 1u);
    ASSERT_EQ(t.sucursal.size(), 1u);
    EXPECT_DOUBLE_EQ(t.todas[0].sacCan[0], 8);  // 10 - 3 + 1
    EXPECT_DOUBLE_EQ(t.todas[0].sacCan[1], 11);
    EXPECT_DOUBLE_EQ(t.todas[0].sacCan[2], 10);
    EXPECT_DOUBLE_EQ(t.todas[0].sacCan[12], 10);
    EXPECT_DOUBLE_EQ(t.todas[0].sacVal[0], 70);
    EXPECT_DOUBLE_EQ(t.sucursal[0].sacCan[0], 7);
    EXPECT_DOUBLE_EQ(t.sucursal[0].sacCan[1], 10);

    const TotalesMesArticulo b = ExistenciasArticulo::TotalMes(10, "4");
    ASSERT_EQ(b.todas.size(), 1u);
    EXPECT_DOUBLE_EQ(b.todas[0].sacCan[12], 1);
    EXPECT_TRUE(b.sucursal.empty());  // that warehouse's row is another branch's
}
