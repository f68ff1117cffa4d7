// The rules of the cost centres: the code and the two closing accounts are checked before
// anything is written, a new centre is one row shown at once, the system centre "00" keeps
// its code and stays, and a centre that voucher lines use is not deleted.

#include <gtest/gtest.h>

#include "accounting/datos_c.h"
#include "core/session/datos_c_aux.h"
#include "platform/data/dataset.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/fake_owning_screen.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;
using data::DatasetState;

namespace {

class CostCentreRulesTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(DatosCAux().IBCBDActual, R"(
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (1, '360505.01', 'UTILIDAD DEL EJERCICIO');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (2, '361005.01', 'PERDIDA DEL EJERCICIO');
            INSERT INTO CENTROS (CENID, NRO, DESCRIP) VALUES (2, '10', 'VENTAS');
            ALTER SEQUENCE CENID_GEN RESTART WITH 10;
        )");
        ds.setSql("SELECT * FROM Centros ORDER BY nro");
        ds.open();
    }
    QString uno(const QString& sql) { return scalar(DatosCAux().IBCBDActual, sql); }
    bool nuevo(const QString& codigo)
    {
        EXPECT_TRUE(ds.append());
        ds.field("NRO").setValue(codigo);
        ds.field("DESCRIP").setValue("BODEGA");
        return ds.post();
    }

    data::Dataset& ds = DatosC().TCentros;
    PantallaFalsa pantalla{DatosC().TCentros};
};

}  // namespace

TEST_F(CostCentreRulesTest, ANewCentreIsCheckedThenWrittenOnceWithItsClosingAccounts)
{
    struct Caso {
        const char* codigo;
        const char* utilidad;
        const char* perdida;
        const char* mensaje;
        const char* foco;
    };
    const Caso casos[] = {
        {"", "", "", "Debe asignar un Código al Centro de Costo", "EdCampo1"},
        {"20", "999", "", "Cuenta de utilidad NO EXISTE!!!", "Edctautilcc"},
        {"20", "360505.01", "361005", "Cuenta de pérdida NO EXISTE!!!", "Edctaperejecc"},
    };
    for (const Caso& c : casos) {
        pantalla.textos["Edctautilcc"] = c.utilidad;
        pantalla.textos["Edctaperejecc"] = c.perdida;
        EXPECT_FALSE(nuevo(c.codigo)) << c.mensaje;
        EXPECT_EQ(dialogs->lastText(), QString::fromUtf8(c.mensaje));
        EXPECT_EQ(pantalla.enfocado, c.foco);
        EXPECT_EQ(ds.state(), DatasetState::Insert);  // kept for the user to correct
        ds.cancel();
    }
    EXPECT_EQ(uno("SELECT COUNT(*) FROM CENTROS"), "2");

    pantalla.textos["Edctautilcc"] = " 360505.01 ";
    pantalla.textos["Edctaperejecc"] = "361005.01";
    EXPECT_FALSE(nuevo("20"));  // written by the insert service, not by the dataset's post
    EXPECT_EQ(uno("SELECT NRO || '/' || CTAUTILCC || '/' || CTAPEREJECC FROM CENTROS WHERE NRO = '20'"), "20/1/2");
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    EXPECT_EQ(ds.field("NRO").asString(), "20");  // the dataset shows the new centre
    EXPECT_EQ(pantalla.refrescos, QStringList{"Actualizalockup"});
    EXPECT_TRUE(auditLines().contains("Insertar Centro de Costo No. 20 Suc.: "));

    // without closing accounts the centre is saved with none; a code already used is refused
    pantalla.textos.clear();
    EXPECT_FALSE(nuevo("30"));
    EXPECT_EQ(uno("SELECT COALESCE(CTAUTILCC, -1) || COALESCE(CTAPEREJECC, -1) FROM CENTROS WHERE NRO = '30'").toStdString(), "-1-1");
    ds.close();
    ds.open();
    EXPECT_FALSE(nuevo("10"));
    EXPECT_EQ(dialogs->lastText().toStdString(), "Advertencia al Insertar.  Registro ya Existente.");
    EXPECT_FALSE(auditLines().contains("Insertar Centro de Costo No. 10 Suc.: "));
}

TEST_F(CostCentreRulesTest, TheSystemCentreKeepsItsCodeAndIsNotDeleted)
{
    ASSERT_TRUE(ds.locate("NRO", QString("00")));
    ASSERT_TRUE(ds.edit());
    ds.field("NRO").setValue("01");
    EXPECT_FALSE(ds.post());
    EXPECT_EQ(dialogs->lastText(), "Registro de Sistema. No se puede Editar ni Borrar");
    ds.field("NRO").setValue("00");
    ds.field("DESCRIP").setValue("GENERAL DE LA EMPRESA");
    EXPECT_TRUE(ds.post());  // the description may change
    EXPECT_EQ(uno("SELECT NRO || '/' || DESCRIP FROM CENTROS WHERE CENID = 1"), "00/GENERAL DE LA EMPRESA");
    EXPECT_TRUE(auditLines().contains("Edita Centro de Costo No. 00 Suc.: "));

    EXPECT_FALSE(ds.deleteRecord());  // refused before any question
    EXPECT_EQ(dialogs->lastText(), "Registro de Sistema. No se puede Editar ni Borrar");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM CENTROS WHERE CENID = 1"), "1");
}

TEST_F(CostCentreRulesTest, ACentreWithMovementOrChangedMeanwhileIsGivenBack)
{
    db::runSqlScript(DatosCAux().IBCBDActual, R"(
        INSERT INTO MOVI (MOVID, NUMERO, FECHA, PERIODO, SUCID) VALUES (1, '1', '2024-01-10', '01', 1);
        INSERT INTO DEMOVI (DMVID, MOVID, PUCID, TIPOCD, VALORTRA, CENID) VALUES (1, 1, 1, 'D', 100, 2);
    )");
    ASSERT_TRUE(ds.locate("NRO", QString("10")));
    dialogs->answerNo();
    EXPECT_FALSE(ds.deleteRecord());
    dialogs->answerYes();
    EXPECT_FALSE(ds.deleteRecord());
    EXPECT_EQ(dialogs->lastText(), "Centro de Costo tiene movimiento. No se puede Eliminar!!!");
    EXPECT_TRUE(ds.locate("NRO", QString("10")));  // shown again
    EXPECT_TRUE(auditLines().contains("Borrar Centro de Costo No. 10 Suc.: "));

    db::runSqlScript(DatosCAux().IBCBDActual, "UPDATE CENTROS SET DESCRIP = 'DE OTRO' WHERE CENID = 2;");
    ASSERT_TRUE(ds.edit());
    ds.field("DESCRIP").setValue("MIA");
    EXPECT_FALSE(ds.post());
    EXPECT_EQ(dialogs->lastText(), "Los datos han sido modificados por otro usuario");
    EXPECT_EQ(ds.field("DESCRIP").asString(), "DE OTRO");

    db::runSqlScript(DatosCAux().IBCBDActual, "DELETE FROM DEMOVI;");
    ds.refresh();
    ASSERT_TRUE(ds.locate("NRO", QString("10")));
    dialogs->answerYes();
    EXPECT_TRUE(ds.deleteRecord());
    EXPECT_EQ(uno("SELECT COUNT(*) FROM CENTROS WHERE CENID = 2"), "0");
}
