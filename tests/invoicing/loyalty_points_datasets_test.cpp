// The customers' loyalty-point movements of the invoicing data module without a window:
// the customer's NIT and name from the join, the points shown as whole numbers, the key and
// the customer required, and an applied edit that writes PUNTOS alone.

#include <gtest/gtest.h>

#include "core/session/datos_c_aux.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/loyalty_points_datasets.h"
#include "platform/data/dataset.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

class LoyaltyPointsDatasetsTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        sql("INSERT INTO TERCEROS (TERID, NIT, NOMBRE) VALUES (100, 'C100', 'CLIENTE CIEN')");
        sql("INSERT INTO PUNTOS (PUNTOSID, TERID, PUNTOS, TIPORA, FECHA, OBS) VALUES "
            "(1, 100, 1234567, 'A', '2026-03-01', 'COMPRA')");
        ds.open();
    }
    static void sql(const QString& s) { db::runSqlScript(DatosCAux().IBCBDActual, s + ';'); }
    static QString uno(const QString& s) { return scalar(DatosCAux().IBCBDActual, s); }

    data::Dataset& ds = DatosF().TPuntos;
};

}  // namespace

TEST_F(LoyaltyPointsDatasetsTest, AMovementShowsItsCustomerAndWholePoints)
{
    ASSERT_EQ(ds.recordCount(), 1);
    EXPECT_EQ(ds.field("nit").asString(), "C100");
    EXPECT_EQ(ds.field("nombre").asString(), "CLIENTE CIEN");
    EXPECT_EQ(ds.field("PUNTOS").displayText(), "1,234,567");
    EXPECT_EQ(ds.field("TIPORA").asString(), "A");
}

TEST_F(LoyaltyPointsDatasetsTest, AnEditIsAppliedToPuntosAloneAndAnImportIsReadAgain)
{
    ASSERT_TRUE(ds.edit());
    ds.field("PUNTOS").setValue(50.0);
    ds.field("TIPORA").setValue("R");
    ASSERT_TRUE(ds.post());
    EXPECT_EQ(uno("SELECT CAST(PUNTOS AS INTEGER) FROM PUNTOS WHERE PUNTOSID = 1"), "1234567");  // no rules: cached
    EXPECT_EQ(ds.applyUpdates(0), 0);
    EXPECT_EQ(uno("SELECT CAST(PUNTOS AS INTEGER) || TIPORA FROM PUNTOS WHERE PUNTOSID = 1"), "50R");
    EXPECT_EQ(uno("SELECT NOMBRE FROM TERCEROS WHERE TERID = 100"), "CLIENTE CIEN");

    sql("INSERT INTO PUNTOS (PUNTOSID, TERID, PUNTOS, TIPORA, FECHA) VALUES (2, 100, 10, 'A', '2026-04-01')");
    refrescarPuntosTrasImportar(DatosF());
    EXPECT_EQ(ds.recordCount(), 2);
}

TEST_F(LoyaltyPointsDatasetsTest, AMovementNeedsItsKeyAndItsCustomer)
{
    ASSERT_TRUE(ds.append());
    ds.field("TERID").setValue(100);
    ds.field("PUNTOS").setValue(5.0);
    EXPECT_ANY_THROW(ds.post());  // no PUNTOSID
    ds.field("PUNTOSID").setValue(3);
    ds.field("TERID").clear();
    EXPECT_ANY_THROW(ds.post());
    ds.cancel();
    EXPECT_EQ(ds.recordCount(), 1);
}
