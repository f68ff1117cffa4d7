// The last purchase and sale of an item recomputed from the posted invoices of the branch:
// a wholesale line priced per base unit, the additional costs charged to a purchase, the
// additional-cost prefix left out, a stale movement of the year cleared and an earlier
// year's kept.

#include <gtest/gtest.h>

#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/global_f.h"
#include "items/item_statistics.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

class ItemStatisticsTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        sql(R"(
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (10, '900', '900', 'PROVEEDOR');
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (11, '800', '800', 'CLIENTE');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, GRUPMATID, GCMATID, TIPOIVAID, TIPMAT, FACTOR)
              VALUES (20, 'CAJ01', 'CAJA', 1, 1, 1, 'PT', 12);
            INSERT INTO MATERIALSUC (MATID, SUCID, EXISTENC) VALUES (20, 1, 0);
        )");
        GlobalC().gsucursal = 1;
        GlobalC().ganofis = QStringLiteral("2026");
        GlobalF().gPrefAd = QStringLiteral("AD");
    }
    void TearDown() override { GlobalF().gPrefAd.clear(); }
    static void sql(const QString& s) { db::runSqlScript(DatosCAux().IBCBDActual, s); }
    static QString uno(const QString& s) { return scalar(DatosCAux().IBCBDActual, s); }
    // A posted document of the branch with one line of the item.
    static void documento(int id, const char* codcomp, const char* prefijo, const char* fecha, int tercero,
                          const char* tipund, double canlista, double canmat, double precio, double costo)
    {
        sql(QStringLiteral("INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO, SUCID, FECHA, FECASENTAD, "
                           "CLIENTE) VALUES (%1, '%2', '%3', '%1', 1, '%4', '%4', %5);"
                           "INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, TIPUND, CANLISTA, CANMAT, PRECIOBASE, "
                           "PRECIOIVA, PRECIOICONSUMO, PARCOSTO, PRIORIDAD) VALUES (%1, %1, 20, '%6', %7, %8, %9, 4, "
                           "24, %10, '01');")
                .arg(id)
                .arg(QString::fromLatin1(codcomp), QString::fromLatin1(prefijo), QString::fromLatin1(fecha))
                .arg(tercero)
                .arg(QString::fromLatin1(tipund))
                .arg(canlista)
                .arg(canmat)
                .arg(precio)
                .arg(costo));
    }
};

}  // namespace

TEST_F(ItemStatisticsTest, AWholesaleLineIsPricedPerBaseUnitAndTheAdditionalCostPrefixIsLeftOut)
{
    SettingsStore::GrabaVar("GChkNoSumAdUlPreCom", "S");
    documento(1, "FC", "01", "2026-03-01", 10, "M", 2, 24, 24, 48);
    documento(2, "FC", "AD", "2026-04-01", 11, "D", 5, 5, 99, 495);  // additional costs: not a purchase
    documento(3, "FV", "01", "2026-03-05", 11, "D", 3, 3, 30, 0);
    EstadisticasArticulos::actualizar(20, 1);
    const EstadisticasArticulo e = EstadisticasArticulos::leer(20, 1);
    EXPECT_EQ(e.compra.nombre, "PROVEEDOR");
    EXPECT_EQ(e.compra.documento, "FC011");
    EXPECT_DOUBLE_EQ(e.compra.precio, 2.0);
    EXPECT_DOUBLE_EQ(e.compra.cantidad, 24.0);
    EXPECT_DOUBLE_EQ(e.compra.iconsumo, 2.0);  // per base unit of a wholesale line
    EXPECT_DOUBLE_EQ(e.compra.total(), 8.0);
    EXPECT_EQ(e.compra.fecha, QDate(2026, 3, 1));
    EXPECT_EQ(e.venta.nombre, "CLIENTE");
    EXPECT_EQ(e.venta.documento, "FV013");
    EXPECT_DOUBLE_EQ(e.venta.precio, 30.0);
}

TEST_F(ItemStatisticsTest, APurchasePriceTakesTheAdditionalCostsChargedToIt)
{
    documento(1, "FC", "01", "2026-03-01", 10, "D", 10, 10, 10, 100);
    documento(2, "FC", "AD", "2026-03-02", 10, "D", 0, 0, 0, 20);
    sql("UPDATE KARDEX SET FACTCOMPRAKDXID = 1 WHERE KARDEXID = 2");
    EstadisticasArticulos::actualizar(20, 1);
    EXPECT_DOUBLE_EQ(EstadisticasArticulos::leer(20, 1).compra.precio, 12.0);
}

TEST_F(ItemStatisticsTest, AStaleMovementOfTheYearIsClearedAndAnEarlierYearsIsKept)
{
    sql("UPDATE MATERIALSUC SET ULTPRO = '10', FECULTPROV = '2026-02-01', DOCULTPROV = 'FC019', CANULTPROV = 5, "
        "PRECULTPROV = 7, ULTCLI = '11', FECULTCLI = '2025-12-01', DOCULTCLI = 'FV017', CANULTCLI = 1, "
        "PRECULTCLI = 9 WHERE MATID = 20");
    EstadisticasArticulos::actualizar(20, 1);
    const EstadisticasArticulo e = EstadisticasArticulos::leer(20, 1);
    EXPECT_EQ(e.compra.documento, "");  // its document no longer holds the item
    EXPECT_FALSE(e.compra.fecha.isValid());
    EXPECT_DOUBLE_EQ(e.compra.precio, 0.0);
    EXPECT_EQ(uno("SELECT COALESCE(ULTPRO, 'NULL') FROM MATERIALSUC WHERE MATID = 20"), "NULL");
    EXPECT_EQ(e.venta.documento, "FV017");  // last year's sale stays
    EXPECT_DOUBLE_EQ(e.venta.precio, 9.0);
}

TEST_F(ItemStatisticsTest, WithNothingInTheYearThePreviousYearsCompanyIsAsked)
{
    const db::ConnectParams previo = newDatabase(DatabaseKind::Company, QStringLiteral("ANTERIOR.FDB"));
    {
        db::Connection c(QStringLiteral("ANT"));
        c.setParams(previo);
        c.open();
        db::runSqlScript(c, R"(
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (10, '900', '900', 'PROVEEDOR');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, GRUPMATID, GCMATID, TIPOIVAID, TIPMAT, FACTOR)
              VALUES (20, 'CAJ01', 'CAJA', 1, 1, 1, 'PT', 12);
            INSERT INTO MATERIALSUC (MATID, SUCID, EXISTENC, ULTCLI, FECULTCLI, DOCULTCLI, CANULTCLI, PRECULTCLI)
              VALUES (20, 1, 0, '11', '2025-11-20', 'FV015', 2, 40);
            INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO, SUCID, FECHA, FECASENTAD, CLIENTE)
              VALUES (1, 'FC', '01', '4', 1, '2025-10-01', '2025-10-01', 10);
            INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, TIPUND, CANLISTA, CANMAT, PRECIOBASE, PRECIOIVA,
                                  PRECIOICONSUMO, PARCOSTO, PRIORIDAD)
              VALUES (1, 1, 20, 'M', 1, 12, 36, 0, 24, 36, '01');
        )");
    }
    SettingsStore::GrabaVar("GRUTABDCOMPBALCOMP", folder.file(QStringLiteral("ANTERIOR.FDB")));
    EstadisticasArticulos::actualizar(20, 1);
    const EstadisticasArticulo e = EstadisticasArticulos::leer(20, 1);
    EXPECT_EQ(e.compra.documento, "FC014");  // its last purchase
    EXPECT_DOUBLE_EQ(e.compra.precio, 3.0);
    EXPECT_DOUBLE_EQ(e.compra.iconsumo, 24.0);  // as it stands there
    EXPECT_EQ(e.venta.documento, "FV015");      // no sale document: what its row kept
    EXPECT_DOUBLE_EQ(e.venta.precio, 40.0);
    DatosCAux().IBCBDAnterior.close();
}
