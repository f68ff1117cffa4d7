// The accounting data module: its datasets on the connections of TDatosCAux (no second
// attachment), the master-detail links of its fixed tables, and the shared general
// query's refused apply.

#include <gtest/gtest.h>

#include "accounting/datos_c.h"
#include "core/session/datos_c_aux.h"
#include "platform/data/data_module.h"
#include "platform/db/sql_script.h"
#include "support/test_env.h"

using namespace qor;

namespace {
class DatosCTest : public test::DbTest {
protected:
    void SetUp() override { openStandardDatabases(); }
};
}  // namespace

TEST_F(DatosCTest, TheDatasetsRunOnTheConnectionsOfTheDirectModule)
{
    TDatosC& d = DatosC();
    TDatosCAux& aux = DatosCAux();
    EXPECT_EQ(&d.BDActual(), &aux.IBCBDActual);
    EXPECT_EQ(d.TPlanCuentas.connection(), &aux.IBCBDActual);
    EXPECT_EQ(aux.QSeleccion.connection(), &aux.IBCBDActual);
    EXPECT_EQ(d.QEmpresas.connection(), &aux.IBCBDAdmin);
    EXPECT_EQ(d.QAnterior.connection(), &aux.IBCBDAnterior);
    EXPECT_EQ(data::DataModule::find("TDatosC")->dataset("qsalctatot"), &d.QSalCtaTot);
    EXPECT_EQ(data::DataModule::ownerOf(aux.IBCBDActual), &aux.Modulo);  // the connections stay TDatosCAux's

    d.QEmpresas.open();
    EXPECT_EQ(d.QEmpresas.fieldName(0).toUpper(), "CODIGO");
    d.TSucursal.open();
    EXPECT_EQ(d.TSucursal.field("CODSUC").asString(), "01");

    // the notes of a voucher follow the current voucher
    db::runSqlScript(aux.IBCBDActual, R"(
        INSERT INTO MOVI (MOVID, NUMERO, FECHA, PERIODO, SUCID) VALUES (1, '1', '2024-01-10', '01', 1);
        INSERT INTO MOVI (MOVID, NUMERO, FECHA, PERIODO, SUCID) VALUES (2, '2', '2024-01-11', '01', 1);
        INSERT INTO MOVINOTA (MOVINOTAID, MOVID, NRONOTA) VALUES (1, 2, 'N-1');
    )");
    d.TMovi.setSql("SELECT * FROM MOVI ORDER BY MOVID");
    d.TMovi.open();
    d.TMovinota.open();
    EXPECT_TRUE(d.TMovinota.isEmpty());
    d.TMovi.next();
    EXPECT_EQ(d.TMovinota.field("NRONOTA").asString(), "N-1");
}

TEST_F(DatosCTest, AGeneralQueryThatCannotBeAppliedShowsOneMessageAndKeepsItsChanges)
{
    TDatosC& d = DatosC();
    d.QGeneral.setSql("SELECT * FROM CENTROS ORDER BY CENID");
    d.QGeneral.open();
    d.QGeneral.edit();
    d.QGeneral.field("DESCRIP").setValue("CAMBIADO");
    d.QGeneral.post();
    db::runSqlScript(DatosCAux().IBCBDActual, "UPDATE CENTROS SET DESCRIP = 'OTRO' WHERE CENID = 1;");
    EXPECT_EQ(d.QGeneral.applyUpdates(), 1);
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].kind, ui::MessageKind::Warning);
    EXPECT_TRUE(d.QGeneral.updatesPending());
}
