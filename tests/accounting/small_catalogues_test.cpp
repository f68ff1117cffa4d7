// The small catalogues of the accounting data module: funding sources, sayings, DIAN and
// SARLAFT concepts, the budget's total, the closing accounts per cost centre and the price
// lists with their prices.

#include <gtest/gtest.h>

#include "accounting/datos_c.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/data/dataset.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/fake_owning_screen.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;
using data::DatasetState;

namespace {

class SmallCataloguesTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(c(), R"(
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (1, '510506.01', 'SUELDOS');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (2, '590505.01', 'GANANCIAS Y PERDIDAS');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (3, '590505.02', 'CIERRE VENTAS');
            INSERT INTO CENTROS (CENID, NRO, DESCRIP) VALUES (2, '10', 'VENTAS');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP) VALUES (7, 'A-7', 'TORNILLO');
        )");
    }
    db::Connection& c() { return DatosCAux().IBCBDActual; }
    QString uno(const QString& sql) { return scalar(c(), sql); }
    TDatosC& d = DatosC();
};

}  // namespace

TEST_F(SmallCataloguesTest, TheBudgetTotalIsTheDebitBudgetsLessTheCreditBudgets)
{
    QString columnas = "PUCID, SUCID, CENID", valores = "1, 1, 1";
    for (int mes = 1; mes <= 12; ++mes) {
        columnas += QStringLiteral(", PRDB%1, PRCR%1").arg(mes, 2, 10, QLatin1Char('0'));
        valores += ", 100, 40";
    }
    db::runSqlScript(c(), QStringLiteral("INSERT INTO PRESUPUESTO (%1) VALUES (%2);"
                                         "INSERT INTO PRESUPUESTO (PUCID, SUCID, CENID, PRDB03) VALUES (2, 1, 1, 5);")
                              .arg(columnas, valores));
    data::Dataset& ds = d.TPresupuesto;
    ds.setSql("SELECT p.PUCID as cuenta, p.CODIGO, p.NOMBRE, s.* FROM planCuentas p, presupuesto s "
              "WHERE p.pucid = s.pucid AND s.sucid=1 AND s.cenid=1 ORDER BY p.CODIGO");
    ds.open();
    EXPECT_DOUBLE_EQ(ds.field("TOTAL").asFloat(), 720);
    ds.next();
    EXPECT_DOUBLE_EQ(ds.field("TOTAL").asFloat(), 5);  // empty months count 0
}

TEST_F(SmallCataloguesTest, FundingSourcesLogTheirEditsAndKeepTheSystemSource)
{
    data::Dataset& ds = d.TRecurso;
    PantallaFalsa pantalla{ds};
    ds.setSql("SELECT * FROM FuenteRec ORDER BY fuencodigo");
    ds.open();
    ASSERT_TRUE(ds.append());
    EXPECT_FALSE(ds.post());
    EXPECT_EQ(dialogs->lastText(), "Debe asignar un Código al Recurso ");
    EXPECT_EQ(pantalla.enfocado, "EdCampo1");
    ds.field("FUENCODIGO").setValue("SGP");
    ds.field("FUENNOMBRE").setValue("SISTEMA GENERAL");
    EXPECT_FALSE(ds.post());  // the insert service wrote it
    EXPECT_EQ(uno("SELECT FUENNOMBRE FROM FUENTEREC WHERE FUENCODIGO = 'SGP'"), "SISTEMA GENERAL");

    ASSERT_TRUE(ds.append());
    ds.cancel();  // a new source given up: nothing logged
    ASSERT_TRUE(ds.locate("FUENCODIGO", QString("SGP")));
    ASSERT_TRUE(ds.edit());
    ds.cancel();
    ASSERT_TRUE(ds.edit());
    ds.field("FUENNOMBRE").setValue("SGP SALUD");
    EXPECT_TRUE(ds.post());
    const QStringList log = auditLines();
    EXPECT_EQ(log.filter("Fuente de Recurso").join("|"),
              "Insertar Fuente de Recurso SGP Suc.: |Editar Fuente de Recurso SGP Suc.: |"
              "Cancelar Edición de Fuente de Recurso SGP Suc.: |Editar Fuente de Recurso SGP Suc.: |"
              "Grabar Fuente de Recurso SGP Suc.: ");

    ds.close();
    ds.setSql("SELECT * FROM FuenteRec ORDER BY fuencodigo");
    ds.open();
    ASSERT_TRUE(ds.locate("FUENCODIGO", QString("00")));
    EXPECT_FALSE(ds.edit());
    EXPECT_FALSE(ds.deleteRecord());
    EXPECT_EQ(dialogs->lastText(), "Registro de Sistema. No se puede Editar ni Borrar");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM FUENTEREC"), "2");
}

TEST_F(SmallCataloguesTest, SayingsAndConceptsCheckTheirRequiredValues)
{
    data::Dataset& piensa = d.TPiensa;
    PantallaFalsa pantalla{&piensa, &d.TconceSARLAFT};
    piensa.setSql("SELECT * FROM Piensa ORDER BY CODPEN");
    piensa.open();
    ASSERT_TRUE(piensa.append());
    piensa.field("CODPEN").setValue("P1");
    piensa.field("DESPEN").setValue("Quien madruga...");
    EXPECT_FALSE(piensa.post());
    EXPECT_EQ(dialogs->lastText(), "Debe asignar un Autor al pensamiento");
    EXPECT_EQ(pantalla.enfocado, "EdAutor");
    piensa.field("AUTOR").setValue("Refrán");
    EXPECT_TRUE(piensa.post());  // a new saying is applied after post, like an edit
    EXPECT_EQ(scalar(DatosCAux().IBCBDAdmin, "SELECT AUTOR FROM PIENSA WHERE CODPEN = 'P1'"), "Refrán");

    // the nature of a SARLAFT concept comes from the combo, and the combo shows what was stored
    data::Dataset& sarlaft = d.TconceSARLAFT;
    sarlaft.setSql("SELECT * FROM CONCEPTOSARLAFT ORDER BY CODIGO");
    sarlaft.open();
    pantalla.indices["cmbDC"] = 2;
    ASSERT_TRUE(sarlaft.append());
    sarlaft.field("CODIGO").setValue("S1");
    EXPECT_FALSE(sarlaft.post());
    EXPECT_EQ(uno("SELECT NATURALEZA FROM CONCEPTOSARLAFT WHERE CODIGO = 'S1'"), "C");
    EXPECT_EQ(pantalla.indices["cmbDC"], 2);
    pantalla.indices["cmbDC"] = -1;  // nothing chosen: the nature stays
    ASSERT_TRUE(sarlaft.edit());
    sarlaft.field("NOMBRE").setValue("EFECTIVO");
    EXPECT_TRUE(sarlaft.post());
    EXPECT_EQ(uno("SELECT NATURALEZA || NOMBRE FROM CONCEPTOSARLAFT WHERE CODIGO = 'S1'"), "CEFECTIVO");

    // a DIAN concept that an account uses stays
    data::Dataset& dian = d.TConcdian;
    dian.setSql("SELECT * FROM CONCDIAN ORDER BY CODIGO");
    dian.open();
    ASSERT_TRUE(dian.append());
    dian.field("CODIGO").setValue("5001");
    EXPECT_FALSE(dian.post());
    db::runSqlScript(c(), "UPDATE PLANCUENTAS SET CONCDIANID = (SELECT CONCDIANID FROM CONCDIAN) WHERE PUCID = 1;");
    dialogs->answerYes();
    EXPECT_FALSE(dian.deleteRecord());
    EXPECT_EQ(dialogs->lastText(), "Concepto DIAN No se puede Eliminar!!!");
}

TEST_F(SmallCataloguesTest, ClosingAccountsPerCentreAreWrittenAndDeletedByTheirOwnStatements)
{
    data::Dataset& ds = d.TCiexcc;
    PantallaFalsa pantalla{ds};
    db::runSqlScript(c(), R"(
        INSERT INTO CIEXCC (CIEXCCID, PUCID, CENID, CTACIERRE) VALUES (1, 1, 2, 2);
        INSERT INTO CIEXCC (CIEXCCID, PUCID, CENID, CTACIERRE) VALUES (2, 1, 2, 3);
        INSERT INTO CIEXCC (CIEXCCID, PUCID, CENID, CTACIERRE) VALUES (3, 1, 1, 2);
        ALTER SEQUENCE CIEXCCID_GEN RESTART WITH 10;
    )");
    const QString base = "SELECT C.*,CN.DESCRIP,CN.NRO,P.CODIGO, P.NOMBRE FROM CIEXCC C, CENTROS CN,PLANCUENTAS P  "
                         "WHERE C.CENID=CN.CENID AND C.CTACIERRE=P.PUCID";
    ds.setSql(base + " AND C.PUCID = 1 ORDER BY C.CIEXCCID");
    ds.open();
    EXPECT_EQ(ds.field("CodCen").asString() + "/" + ds.field("NomCtaCierre").asString(), "10/GANANCIAS Y PERDIDAS");

    struct Caso {
        const char* centro;
        const char* cuenta;
        const char* mensaje;
        const char* foco;
    };
    for (const Caso& caso : {Caso{"", "590505.01", "Debe asignar un Centro", "EdCen1"},
                             Caso{"77", "590505.01", "El Centro No existe", "EdCen1"},
                             Caso{"10", "", "Debe asignar una Cuenta", "EdPuc1"},
                             Caso{"10", "9", "la Cuenta No existe", "EdPuc1"}}) {
        pantalla.textos["EdCen1"] = caso.centro;
        pantalla.textos["EdPuc1"] = caso.cuenta;
        ASSERT_TRUE(ds.append());
        ds.field("PUCID").setValue(1);
        EXPECT_FALSE(ds.post());
        EXPECT_EQ(dialogs->lastText(), caso.mensaje);
        EXPECT_EQ(pantalla.enfocado, caso.foco);
        ds.cancel();
    }
    pantalla.textos["EdCen1"] = "00";
    pantalla.textos["EdPuc1"] = "590505.02";
    ASSERT_TRUE(ds.append());
    ds.field("PUCID").setValue(3);
    EXPECT_FALSE(ds.post());
    EXPECT_EQ(uno("SELECT CENID || '/' || CTACIERRE FROM CIEXCC WHERE PUCID = 3"), "1/3");
    EXPECT_EQ(ds.field("CodCierre").asString(), "590505.02");  // the dataset shows the new row
    EXPECT_TRUE(auditLines().contains("Insertar Centro No. 00 a la Cuenta No. 590505.02 Suc.: "));

    // an edit is one UPDATE by the key
    ds.setSql(base + " AND C.PUCID = 1 ORDER BY C.CIEXCCID");
    ds.open();
    pantalla.textos["EdCen1"] = "10";
    pantalla.textos["EdPuc1"] = "590505.02";
    ASSERT_TRUE(ds.edit());
    EXPECT_TRUE(ds.post());
    EXPECT_EQ(uno("SELECT CTACIERRE FROM CIEXCC WHERE CIEXCCID = 1"), "3");

    // a deletion takes every row of the same account and centre; the others stay shown
    dialogs->answerYes();
    EXPECT_FALSE(ds.deleteRecord());  // the statement did it, not the dataset
    EXPECT_EQ(uno("SELECT LIST(CIEXCCID) FROM CIEXCC WHERE PUCID = 1"), "3");
    EXPECT_EQ(ds.recordCount(), 1);
    EXPECT_EQ(ds.field("CIEXCCID").asString(), "3");
}

TEST_F(SmallCataloguesTest, PriceListsBelongToTheirModuleAndEveryPriceToAnItem)
{
    data::Dataset& lista = d.TListaPre;
    data::Dataset& lineas = d.TDListaPre;
    PantallaFalsa pantalla{&lista, &lineas};
    lista.setSql("SELECT * FROM LISTAPRECIO ORDER BY CODIGO");
    lista.open();
    GlobalC().gmoduloactivo = "INVENTARIO";
    ASSERT_TRUE(lista.append());
    EXPECT_EQ(lista.field("MODULO").asString(), "I");
    lista.field("CODIGO").setValue("MAYOR");
    EXPECT_FALSE(lista.post());
    GlobalC().gmoduloactivo = "CARTERA";
    ASSERT_TRUE(lista.append());
    EXPECT_EQ(lista.field("MODULO").asString(), "F");
    lista.cancel();
    EXPECT_TRUE(auditLines().contains("Insertar Lista de Precios  No. MAYOR Suc.: "));

    lineas.open();
    ASSERT_TRUE(lineas.append());
    EXPECT_DOUBLE_EQ(lineas.field("PRECIO").asFloat(), 0);
    EXPECT_DOUBLE_EQ(lineas.field("PRECIOM").asFloat(), 0);
    lineas.field("PRECIO").setValue(1500.0);
    EXPECT_FALSE(lineas.post());
    EXPECT_EQ(dialogs->lastText(), "Debe asignar un Articulo");
    pantalla.textos["EdArticulo"] = "NO-HAY";
    EXPECT_FALSE(lineas.post());
    EXPECT_EQ(dialogs->lastText(), "Articulo no Existe");
    EXPECT_EQ(pantalla.enfocado, "EdArticulo");
    EXPECT_EQ(lineas.state(), DatasetState::Insert);
    EXPECT_EQ(uno("SELECT COUNT(*) FROM DELISTAPRECIO"), "0");  // never stored without an item

    pantalla.textos["EdArticulo"] = "A-7";
    EXPECT_FALSE(lineas.post());
    EXPECT_EQ(uno("SELECT MATID || '/' || PRECIO FROM DELISTAPRECIO"), "7/1500.000000000000");
    EXPECT_EQ(lineas.field("NOMBRE").asString(), "TORNILLO");  // the detail shows its new line
    EXPECT_EQ(pantalla.refrescos, QStringList{"Act_ListaPreLookup"});

    // a list with prices stays
    dialogs->answerYes();
    EXPECT_FALSE(lista.deleteRecord());
    EXPECT_EQ(dialogs->lastText(), "Lista de Precio No se puede Eliminar!!!");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM LISTAPRECIO"), "1");
}
