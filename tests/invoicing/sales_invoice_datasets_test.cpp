// The sales invoice's datasets of the data module: a new invoice's defaults, the exchange
// factor's change after a save, and the deletion of a line that a script's "N" keeps.

#include <gtest/gtest.h>

#include <QDate>

#include "core/lib/lib.h"
#include "core/services/script_events.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "platform/db/transaction.h"
#include "support/db_helpers.h"
#include "support/fake_owning_screen.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

class SalesInvoiceDatasetsTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        run(R"(
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (9, '900', '900', 'CLIENTE');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (7, 'A1', 'UNO');
            INSERT INTO PREFIJO (CODPREFIJO, DESPREFIJO) VALUES ('FV', 'FACTURAS');
            INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE, VENDEDOR, DESPACHAR_A, FECHA, PRONTOPAGO,
                                FACTORCONV, RETFTE, RETIVA, RETICA, RETCREE)
              VALUES (1, 1, 'FV', 'FV', '10', 9, 9, 9, CURRENT_DATE, 'N', 4000, 0, 0, 0, 0);
            INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, TIPUND, CANLISTA, PRECIOLISTA, PRECIOTASA)
              VALUES (1, 1, 7, 1, 'D', 1, 100, 1);
        )");
        GlobalC().gsucursal = 1;
        GlobalC().ganofis = QString::number(QDate::currentDate().year());
        GlobalC().gnomusuario = "CAJERO";
        GlobalC().geninsert = false;
        Lib().retryPolicy().pause = std::chrono::milliseconds(1);
        scriptEventRunner() = [this](const QString& e, const QString&, const QString&, const QString& r) {
            return e == "FAC_BORRARART" ? std::optional<QString>(respuestaBorrar) : std::optional<QString>(r);
        };
    }
    void TearDown() override
    {
        scriptEventRunner() = {};
        GlobalF().gTasaConvVtas = false;
        GlobalF().gFPpred = 0;
    }

    db::Connection& c() { return DatosCAux().IBCBDActual; }
    void run(const QString& sql) { db::runSqlScript(c(), sql); }
    QString q(const QString& sql) { return scalar(c(), sql); }
    data::Dataset& ventas()
    {
        data::Dataset& ds = DatosF().TVentas;
        ds.setSql("SELECT * FROM KARDEX WHERE CODCOMP = 'FV'");
        ds.open();
        return ds;
    }
    QString respuestaBorrar = "S";
};

}  // namespace

TEST_F(SalesInvoiceDatasetsTest, ANewInvoiceTakesItsDefaultsAndTheDaysRateOnlyWhenItIsOne)
{
    GlobalF().gTasaConvVtas = true;
    GlobalF().gFPpred = 3;
    data::Dataset& ds = ventas();
    for (const auto& [tasa, factor] : {std::pair{"0", 1.0}, std::pair{"", 1.0}, std::pair{"4100.5", 4100.5}}) {
        SettingsStore::GrabaVar("GTASADIA", tasa);
        ASSERT_TRUE(ds.append());
        EXPECT_DOUBLE_EQ(ds.field("FACTORCONV").asFloat(), factor) << tasa;
        EXPECT_TRUE(ds.field("FORMAPAGO").isNull());
        EXPECT_EQ(ds.field("CENID").asInteger(), 1);
        EXPECT_EQ(ds.field("USUACREA").asString(), "CAJERO");
        ds.cancel();
    }
}

TEST_F(SalesInvoiceDatasetsTest, ANewExchangeFactorIsLoggedAndRevaluesTheLinesTheSameOneDoesNothing)
{
    GlobalF().gTasaConvVtas = true;
    data::Dataset& ds = ventas();
    const int lineasAntes = auditLines().size();
    ASSERT_TRUE(ds.edit());
    ds.field("OBSERV").setValue("SIN CAMBIO DE TASA");
    EXPECT_TRUE(ds.post());
    EXPECT_TRUE(auditLines().filter("Tasa").isEmpty());
    EXPECT_EQ(auditLines().size(), lineasAntes + 2);  // the edit line and the observation's change
    EXPECT_EQ(q("SELECT '' || CAST(PRECIOLISTA AS NUMERIC(9, 2)) FROM DEKARDEX"), "100.00");

    ASSERT_TRUE(ds.edit());
    ds.field("FACTORCONV").setValue(5000.0);
    EXPECT_TRUE(ds.post());
    EXPECT_EQ(dialogs->lastText(), "Se modificá el valor de la tasa. debe repasar cada uno de los articulos");
    EXPECT_EQ(auditLines().filter("Cambia Tasa 4000 por 5000 en FVFV10").size(), 1);
    EXPECT_EQ(q("SELECT '' || CAST(PRECIOLISTA AS NUMERIC(9, 2)) FROM DEKARDEX"), "5000.00");  // one unit at the new rate
}

TEST_F(SalesInvoiceDatasetsTest, AScriptAnsweringNoKeepsTheInvoiceLine)
{
    data::Dataset& ds = ventas();
    data::Dataset& lineas = DatosF().TDVentas;
    ASSERT_TRUE(ds.locate("KARDEXID", 1));
    lineas.open();
    respuestaBorrar = "N";
    dialogs->answerYes();
    EXPECT_FALSE(lineas.deleteRecord());
    EXPECT_EQ(q("SELECT COUNT(*) FROM DEKARDEX"), "1");
    EXPECT_EQ(q("SELECT COUNT(*) FROM DEKARDEXEL"), "0");
    EXPECT_FALSE(GlobalC().IBCTD.isActive());

    respuestaBorrar = "S";
    dialogs->answerYes();
    EXPECT_FALSE(lineas.deleteRecord());  // deleted by statement
    EXPECT_EQ(q("SELECT COUNT(*) FROM DEKARDEX"), "0");
    EXPECT_EQ(q("SELECT USUARIOAUT FROM DEKARDEXEL"), "CAJERO");
}

TEST_F(SalesInvoiceDatasetsTest, ALineShowsItsBatchCutTo40ItsRemissionAndItsItemsProfit)
{
    run("UPDATE MATERIAL SET TIPSERIAL = 'L', PORUTIL = 25 WHERE MATID = 7;"
        "INSERT INTO KARDEX (KARDEXID, SUCID, CODCOMP, CODPREFIJO, NUMERO, CLIENTE) VALUES (2, 1, 'RS', '00', '5', 9);"
        "INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID) VALUES (20, 2, 7, 1);"
        "INSERT INTO DEKARDEXSELF (DEKARDEXID, SERIALES, REMISIONID) "
        "VALUES (1, 'LOTE-0123456789012345678901234567890123456789', 20)");
    GlobalC().gmuestraLF = true;
    data::Dataset& ds = ventas();
    data::Dataset& lineas = DatosF().TDVentas;
    PantallaFalsa pantalla{&ds, &lineas};
    ASSERT_TRUE(ds.locate("KARDEXID", 1));
    lineas.open();
    // DEKARDEX stores columns of some of these names: read the calculated ones
    const auto calculada = [&](const QString& nombre) {
        for (int i = lineas.fieldCount() - 1; i >= 0; --i)
            if (!lineas.fieldDef(i).isData() && lineas.fieldDef(i).name == nombre) return lineas.field(i).asString();
        return QStringLiteral("(no existe)");
    };
    EXPECT_EQ(calculada("lotef"), "LOTE-01234567890123456789012345678901234");
    EXPECT_EQ(calculada("codremision"), "RS005");
    EXPECT_DOUBLE_EQ(lineas.field("porutil").asFloat(), 25);
    GlobalC().gmuestraLF = false;

    // a size-and-colour item takes its size and colour from the first characters of its serials
    run("UPDATE MATERIAL SET TIPSERIAL = 'T' WHERE MATID = 7;"
        "UPDATE DEKARDEXSELF SET SERIALES = 'SS01 resto' WHERE DEKARDEXID = 1;"
        "INSERT INTO TALLA (TALLAID, CODTALLA, DESTALLA) VALUES (3, 'SS', 'PEQUENA');"
        "INSERT INTO COLOR (COLORID, CODCOLOR, DESCOLOR) VALUES (6, '01', 'ROJO');"
        "INSERT INTO DEMATBARRA (MATID, CODBARRA, TALLAID, COLORID) VALUES (7, '7701', 3, 6)");
    lineas.refresh();
    EXPECT_EQ(calculada("destalla") + "/" + calculada("descolor") + "/" + calculada("codbarra"), "PEQUENA/ROJO/7701");
}

TEST_F(SalesInvoiceDatasetsTest, ATouchLineShowsItsItemValuesAndTheDocumentsNet)
{
    run("UPDATE DEKARDEX SET PARCVTA = 119, PRECIOBASE = 50, PRECIOIVA = 9.5, CANLISTA = 2 WHERE DEKARDEXID = 1;"
        "INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, BODID, PARCVTA) VALUES (2, 1, 7, 1, 81)");
    data::Dataset& touch = DatosF().TDVtaTouch;
    touch.setSql("SELECT * FROM DEKARDEX WHERE DEKARDEXID = 1");
    touch.open();
    EXPECT_EQ(touch.field("Nomarticulo").asString(), "UNO");
    EXPECT_DOUBLE_EQ(touch.field("NETO").asFloat(), 200);
    EXPECT_DOUBLE_EQ(touch.field("VrBase").asFloat(), 100);
    EXPECT_DOUBLE_EQ(touch.field("VrIva").asFloat(), 19);
}
