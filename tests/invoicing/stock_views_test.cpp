// The stock views of an item on a fresh company database: the running balance per period
// (negative when it goes below zero, period 12 the sum of the 13), all branches against the
// current one, one warehouse without rows, the stock per warehouse with its locations, and
// the stock read from a second database or the message when it cannot be reached; the stock
// per warehouse by the item's rules (wholesale units, the default warehouse, the warehouse of
// the last movement with 0 as a row kept in memory only), the remote stock by the same
// warehouse set and wholesale units, and the same figures as the item screen's.

#include <gtest/gtest.h>

#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "invoicing/api/stock_views.h"
#include "items/item_stock.h"
#include "platform/data/dataset.h"
#include "platform/db/connection.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

const char* const kExistencias = R"(
    INSERT INTO SUCURSAL (SUCID, CODSUC, NOMSUC) VALUES (2, '02', 'NORTE');
    INSERT INTO BODEGA (BODID, CODIGO, NOMBRE, SUCID) VALUES (2, '02', 'NORTE', 2);
    INSERT INTO BODEGA (BODID, CODIGO, NOMBRE, SUCID) VALUES (3, '03', 'PATIO', 1);
    INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (11, 'A1', 'TORNILLO');
    -- warehouse 00: 10 in at the opening, 4 out in March; warehouse 03: 3 out in May; the
    -- other branch: 5 in at the opening
    INSERT INTO SALMATERIAL (SALMATERIALID, MATID, SUCID, BODID, EXISTENC, ENTCAN00, ENTVAL00, SALCAN03, SALVAL03)
      VALUES (1, 11, 1, 1, 6, 10, 1000, 4, 400);
    INSERT INTO SALMATERIAL (SALMATERIALID, MATID, SUCID, BODID, EXISTENC, SALCAN05, SALVAL05)
      VALUES (2, 11, 1, 3, -3, 3, 300);
    INSERT INTO SALMATERIAL (SALMATERIALID, MATID, SUCID, BODID, EXISTENC, ENTCAN00, ENTVAL00)
      VALUES (3, 11, 2, 2, 5, 5, 500);
    INSERT INTO UBICACIONXBOD (UBICACIONXBODID, MATID, BODID, UBICACION) VALUES (1, 11, 1, 'PASILLO 4');
    INSERT INTO UBICACIONXBOD (UBICACIONXBODID, MATID, BODID, UBICACION) VALUES (2, 11, 1, 'ESTANTE B');
)";

class StockViewsTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        GlobalC().gsucursal = 1;
        GlobalC().gcodsuc = "01";
        db::runSqlScript(DatosCAux().IBCBDActual, kExistencias);
    }

    // The balances of the 13 periods, quantity and value.
    static QString saldos(data::Dataset& ds, const char* campo)
    {
        QStringList l;
        for (int n = 0; n <= 12; ++n)
            l << QString::number(
                ds.field(QStringLiteral("%1%2").arg(QLatin1String(campo)).arg(n, 2, 10, QLatin1Char('0'))).asFloat());
        return l.join(QLatin1Char(' '));
    }
    // The rows of a stock dataset: "code:stock[:locations]".
    static QString filas(data::Dataset& ds, bool ubicacion)
    {
        QStringList l;
        for (ds.first(); !ds.eof(); ds.next())
            l << ds.field("CODIGO").asString().trimmed() + ":" + QString::number(ds.field("VALOR").asFloat()) +
                     (ubicacion ? ":" + ds.field("UBICACION").asString() : QString());
        return l.join(QLatin1Char(' '));
    }

    // A second company database as the remote one, with the rows of the script, named by
    // the settings of the remote stock.
    db::ConnectParams remota(const char* script)
    {
        const db::ConnectParams p = newDatabase(DatabaseKind::Company, QStringLiteral("REMOTA.FDB"));
        db::Connection otra;
        otra.setParams(p);
        otra.open();
        db::runSqlScript(otra, QString::fromUtf8(script));
        otra.close();
        SettingsStore::GrabaVar("SIN_SERVIDORSINCRONIZA", p.server);
        SettingsStore::GrabaVar("SIN_RUTASINCRONIZA", p.database);
        return p;
    }

    TDatosF& f = DatosF();
};

}  // namespace

TEST_F(StockViewsTest, RunningBalancePerPeriodOverEveryBranchAndOverTheCurrentOne)
{
    StockViews::TotalMes(11, std::nullopt);
    // the branch: 10 in at the opening, 4 out in March, 3 out in May
    EXPECT_EQ(saldos(f.TTotalesMesSuc, "COSACCAN"), "10 10 10 6 6 3 3 3 3 3 3 3 3");
    EXPECT_EQ(saldos(f.TTotalesMesSuc, "COSACVAL"), "1000 1000 1000 600 600 300 300 300 300 300 300 300 300");
    // every branch adds the other's 5
    EXPECT_EQ(saldos(f.TTotalesMes, "COSACCAN"), "15 15 15 11 11 8 8 8 8 8 8 8 8");

    // one warehouse: its own rows, below zero shown negative; none: no row at all
    StockViews::TotalMes(11, 3);
    EXPECT_EQ(saldos(f.TTotalesMes, "COSACCAN"), "0 0 0 0 0 -3 -3 -3 -3 -3 -3 -3 -3");
    EXPECT_EQ(saldos(f.TTotalesMes, "COSACVAL"), "0 0 0 0 0 -300 -300 -300 -300 -300 -300 -300 -300");
    StockViews::TotalMes(11, 2);
    EXPECT_EQ(f.TTotalesMes.recordCount(), 1);
    EXPECT_EQ(f.TTotalesMesSuc.recordCount(), 0);  // the other branch's warehouse
    // an item without rows: one row of nulls, every balance 0
    StockViews::TotalMes(99, std::nullopt);
    EXPECT_EQ(saldos(f.TTotalesMes, "COSACCAN"), "0 0 0 0 0 0 0 0 0 0 0 0 0");
}

TEST_F(StockViewsTest, StockPerWarehouseHereAndInARemoteDatabase)
{
    StockViews::ExisArt(11);
    EXPECT_EQ(filas(f.TExisBod, true), "00:6:PASILLO 4, ESTANTE B");

    // the remote database: the same item and branch under other keys
    const db::ConnectParams otra = remota(R"(
        INSERT INTO BODEGA (BODID, CODIGO, NOMBRE, SUCID) VALUES (7, 'R7', 'CENTRAL', 1);
        INSERT INTO BODEGA (BODID, CODIGO, NOMBRE, SUCID) VALUES (8, 'R8', 'VACIA', 1);
        INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (70, 'A1', 'TORNILLO');
        INSERT INTO SALMATERIAL (SALMATERIALID, MATID, SUCID, BODID, EXISTENC) VALUES (1, 70, 1, 7, 42.5);
        INSERT INTO SALMATERIAL (SALMATERIALID, MATID, SUCID, BODID, EXISTENC) VALUES (2, 70, 1, 8, 0);
    )");
    ASSERT_TRUE(StockViews::ExisArtAnt(11));
    EXPECT_EQ(filas(f.TExisBodAnt, false), "R7:42.5");
    EXPECT_TRUE(dialogs->shown().empty());

    // an absent database: the message and nothing loaded, not even the rows of the last time
    const QString ausente = folder.path() + QStringLiteral("/NO_ESTA.FDB");
    SettingsStore::GrabaVar("SIN_RUTASINCRONIZA", ausente);
    EXPECT_FALSE(StockViews::ExisArtAnt(11));
    ASSERT_FALSE(dialogs->shown().empty());
    EXPECT_EQ(dialogs->shown().back().text, "No se puede Conectar a " + otra.server + ":" + ausente);
    EXPECT_FALSE(f.TExisBodAnt.active());
}

TEST_F(StockViewsTest, RemoteStockKeepsToTheWarehouseSetByCodeAndShowsWholesaleUnits)
{
    // the remote warehouses share the codes of this company's, not their keys: its key 3 is
    // another warehouse than this company's "03"
    remota(R"(
        INSERT INTO BODEGA (BODID, CODIGO, NOMBRE, SUCID) VALUES (3, 'R3', 'OTRA', 1);
        INSERT INTO BODEGA (BODID, CODIGO, NOMBRE, SUCID) VALUES (7, '03', 'PATIO CENTRAL', 1);
        INSERT INTO BODEGA (BODID, CODIGO, NOMBRE, SUCID) VALUES (8, '05', 'SOLO ALLA', 1);
        INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (70, 'A1', 'TORNILLO');
        INSERT INTO SALMATERIAL (MATID, SUCID, BODID, EXISTENC) VALUES (70, 1, 1, 12);
        INSERT INTO SALMATERIAL (MATID, SUCID, BODID, EXISTENC) VALUES (70, 1, 3, 9);
        INSERT INTO SALMATERIAL (MATID, SUCID, BODID, EXISTENC) VALUES (70, 1, 7, 40);
        INSERT INTO SALMATERIAL (MATID, SUCID, BODID, EXISTENC) VALUES (70, 1, 8, 2);
    )");
    ASSERT_TRUE(StockViews::ExisArtAnt(11));
    EXPECT_EQ(filas(f.TExisBodAnt, false), "00:12 03:40 05:2 R3:9");

    // wholesale units by this company's factor of the item; only the default warehouse
    db::runSqlScript(DatosCAux().IBCBDActual, "UPDATE MATERIAL SET FACTOR = 8 WHERE MATID = 11;");
    GlobalF().gUnidadPred = 1;
    SettingsStore::GrabaVar("MOSTEXISTBODPRE", "S");
    GlobalF().gBodegaPred = "03";
    ASSERT_TRUE(StockViews::ExisArtAnt(11));
    EXPECT_EQ(filas(f.TExisBodAnt, false), "03:5");

    // and the permitted ones ("05" is no warehouse here: it counts for nothing)
    SettingsStore::GrabaVar("GEXISBODPERM", "S");
    GlobalF().gbodper = "@X,00,05";
    ASSERT_TRUE(StockViews::ExisArtAnt(11));
    EXPECT_EQ(filas(f.TExisBodAnt, false), "00:1.5 03:5");
    EXPECT_TRUE(dialogs->shown().empty());
    GlobalF().gUnidadPred = 0;
    GlobalF().gbodper.clear();
    SettingsStore::GrabaVar("MOSTEXISTBODPRE", "N");
    SettingsStore::GrabaVar("GEXISBODPERM", "N");
}

TEST_F(StockViewsTest, MonthlyTotalsAreTheFiguresOfTheItemScreen)
{
    db::runSqlScript(DatosCAux().IBCBDActual,
                     "UPDATE SALMATERIAL SET ENTCAN07 = 2.25, ENTVAL07 = 90, SALVAL12 = 15 WHERE SALMATERIALID = 3;");
    // every field of a dataset row against the item screen's totals
    const auto iguales = [](data::Dataset& ds, const std::vector<TotalesMes>& pantalla) {
        ASSERT_EQ(ds.recordCount(), int(pantalla.size()));
        ds.first();
        for (const TotalesMes& t : pantalla) {
            for (int n = 0; n < TotalesMes::kPeriodos; ++n) {
                const QString p = TotalesMes::periodo(n);
                for (int k = 0; k < TotalesMes::kSeries; ++k)
                    EXPECT_EQ(ds.field("CO" + TotalesMes::columna(k, n)).asFloat(), t.serie(k)[std::size_t(n)]) << n;
                EXPECT_EQ(ds.field("COSACCAN" + p).asFloat(), t.sacCan[std::size_t(n)]) << n;
                EXPECT_EQ(ds.field("COSACVAL" + p).asFloat(), t.sacVal[std::size_t(n)]) << n;
            }
            ds.next();
        }
    };
    for (const std::optional<int> bodid : {std::optional<int>{}, std::optional<int>{1}, std::optional<int>{2}}) {
        StockViews::TotalMes(11, bodid);
        const TotalesMesArticulo pantalla = ExistenciasArticulo::TotalMes(11, bodid ? QString::number(*bodid) : "");
        iguales(f.TTotalesMes, pantalla.todas);
        iguales(f.TTotalesMesSuc, pantalla.sucursal);
    }
    f.TTotalesMes.first();
    EXPECT_EQ(f.TTotalesMes.field("COENTCAN07").displayText(), "2.25");
    EXPECT_EQ(f.TTotalesMes.field("COSACVAL12").displayText(), "575.00");
    EXPECT_FALSE(f.TTotalesMes.updatesPending());
}

TEST_F(StockViewsTest, StockPerWarehouseFollowsTheItemRulesAndItsLocalRowIsNeverWritten)
{
    db::runSqlScript(DatosCAux().IBCBDActual, R"(
        UPDATE MATERIAL SET FACTOR = 4 WHERE MATID = 11;
        INSERT INTO UBICACIONXBOD (UBICACIONXBODID, MATID, BODID, UBICACION) VALUES (3, 11, 3, 'PATIO 1');
        INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO, SUCID, FECHA, FECASENTAD)
          VALUES (1, 'FV', '00', '1', 1, '2026-03-01', '2026-03-01');
        INSERT INTO DEKARDEX (KARDEXID, MATID, BODID, PRIORIDAD, CANMAT) VALUES (1, 11, 3, '1', 3);
    )");
    GlobalC().ganofis = "2026";
    GlobalF().gUnidadPred = 1;  // wholesale: 6 / 4
    StockViews::ExisArt(11);
    EXPECT_EQ(filas(f.TExisBod, true), "00:1.5:PASILLO 4, ESTANTE B");
    GlobalF().gUnidadPred = 0;

    // only the default warehouse, which holds none: where the item was last moved, with 0
    SettingsStore::GrabaVar("MOSTEXISTBODPRE", "S");
    GlobalF().gBodegaPred = "03";
    StockViews::ExisArt(11);
    EXPECT_EQ(filas(f.TExisBod, true), "03:0:PATIO 1");
    EXPECT_FALSE(f.TExisBod.updatesPending());
    EXPECT_EQ(scalar(DatosCAux().IBCBDActual, "SELECT COUNT(*) FROM SALMATERIAL WHERE MATID = 11"), "3");
    SettingsStore::GrabaVar("MOSTEXISTBODPRE", "N");
}
