// The sites of a third party, headless over their save rules with a stand-in screen: the
// numbering of "Sede", its uniqueness within one third party, the sites numbered 500 or
// more, the city, area and cost centre codes, and the reading of one third party's sites.

#include <gtest/gtest.h>

#include "core/lib/lib.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "parties/third_party_sites.h"
#include "platform/data/dataset.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/fake_owning_screen.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

class ThirdPartySitesTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        Lib().retryPolicy().pause = std::chrono::milliseconds(1);
        sql("INSERT INTO CIUDANE (CIUDANEID, CODIGO, NOMBRE) VALUES (7, '05001', 'MEDELLIN')");
        sql("INSERT INTO AREAD (AREADID, CODAREAD, NOMAREAD) VALUES (4, 'ADM', 'ADMINISTRACION')");
        sql("INSERT INTO TERCEROS (TERID, NIT, NOMBRE) VALUES (100, 'A1', 'ALFA')");
        sql("INSERT INTO TERCEROS (TERID, NIT, NOMBRE) VALUES (101, 'B1', 'BETA')");
        GlobalC().gadmin = true;
    }
    static void sql(const QString& s) { db::runSqlScript(DatosCAux().IBCBDActual, s + ';'); }
    static QString uno(const QString& s) { return scalar(DatosCAux().IBCBDActual, s); }

    // A new site of the third party with the city code typed; true when it was stored.
    bool nueva(int terid, const QString& codCiudad, std::optional<int> sede = std::nullopt)
    {
        pantalla.textos["vterid"] = QString::number(terid);
        pantalla.textos["edciudad"] = codCiudad;
        ThirdPartySites::abrir(terid);
        EXPECT_TRUE(ds.append());
        ds.field("CIUDAD").setValue(ThirdPartySites::nombreCiudad(codCiudad));
        ds.field("DIRECC1").setValue("CALLE 1");
        if (sede) ds.field("SEDE").setValue(*sede);
        return guardar();
    }
    // A refused save leaves the row being edited; a stored one is browsed again.
    bool guardar()
    {
        ds.post();
        const bool guardado = ds.state() == data::DatasetState::Browse;
        if (!guardado) ds.cancel();
        return guardado;
    }

    data::Dataset& ds = ThirdPartySites::TDeSucTer();
    PantallaFalsa pantalla{ds};
};

}  // namespace

TEST_F(ThirdPartySitesTest, SiteNumbersFollowTheHighestOfTheThirdParty)
{
    pantalla.textos["vterid"] = "100";
    ThirdPartySites::abrir(100);
    ASSERT_TRUE(ds.append());
    EXPECT_EQ(ds.field("SEDE").asInteger(), 1);
    EXPECT_EQ(ds.field("TERID").asInteger(), 100);
    ds.cancel();
    ASSERT_TRUE(nueva(100, "05001"));
    EXPECT_EQ(uno("SELECT CIUDANEID FROM DETERSUC WHERE TERID = 100"), "7");
    EXPECT_EQ(uno("SELECT SEDE FROM DETERSUC WHERE TERID = 100"), "1");
    sql("UPDATE DETERSUC SET SEDE = 7 WHERE TERID = 100");
    ThirdPartySites::abrir(100);
    ASSERT_TRUE(ds.append());
    EXPECT_EQ(ds.field("SEDE").asInteger(), 8);
    ds.cancel();
    EXPECT_EQ(ThirdPartySites::siguienteSede(101), 1);
    EXPECT_TRUE(
        auditLines().join('\n').contains("Insertar Ciudad Detalle de Suc. del Tercero MEDELLIN del Tercero A1"));
}

TEST_F(ThirdPartySitesTest, ARepeatedSedeIsRefusedWithinOneThirdPartyOnly)
{
    ASSERT_TRUE(nueva(100, "05001", 3));
    EXPECT_FALSE(nueva(100, "05001", 3));
    EXPECT_EQ(dialogs->lastText(), "Sede No. 3 ya existe en el Tercero ");
    EXPECT_EQ(pantalla.enfocado, "DBSede");
    EXPECT_TRUE(nueva(101, "05001", 3));
    EXPECT_EQ(uno("SELECT COUNT(*) FROM DETERSUC WHERE SEDE = 3"), "2");
}

TEST_F(ThirdPartySitesTest, ASiteOf500OrMoreIsNotCheckedAgainOnAnEdit)
{
    sql("INSERT INTO DETERSUC (DETERSUCID, TERID, SEDE, CIUDAD, CIUDANEID) VALUES (1, 100, 500, 'MEDELLIN', 7)");
    sql("INSERT INTO DETERSUC (DETERSUCID, TERID, SEDE, CIUDAD, CIUDANEID) VALUES (2, 100, 500, 'MEDELLIN', 7)");
    pantalla.textos["edciudad"] = "05001";
    ThirdPartySites::abrir(100);
    ASSERT_TRUE(ds.locate("DETERSUCID", 1));
    pantalla.marcas["sedeHabilitada"] = false;  // the screen keeps "Sede" disabled from 500 on
    ASSERT_TRUE(ds.edit());
    ds.field("DIRECC1").setValue("CARRERA 9");
    EXPECT_TRUE(guardar()) << dialogs->lastText().toStdString();
    EXPECT_EQ(uno("SELECT DIRECC1 FROM DETERSUC WHERE DETERSUCID = 1"), "CARRERA 9");
    pantalla.marcas["sedeHabilitada"] = true;
    ASSERT_TRUE(ds.locate("DETERSUCID", 1));
    ASSERT_TRUE(ds.edit());
    EXPECT_FALSE(guardar());
    EXPECT_EQ(dialogs->lastText(), "Sede No. 500 ya existe en el Tercero ");
}

TEST_F(ThirdPartySitesTest, CityAreaAndCentreCodesAreChecked)
{
    // an unknown city code leaves the name empty, and then the city is asked for
    EXPECT_EQ(ThirdPartySites::nombreCiudad("99999"), "");
    EXPECT_FALSE(nueva(100, "99999"));
    EXPECT_EQ(dialogs->lastText(), "Debe asignar la Ciudad al Detalle de Suc. del Tercero");
    EXPECT_EQ(pantalla.enfocado, "EdCampo1");

    pantalla.textos["EdArea"] = "NOX";
    EXPECT_FALSE(nueva(100, "05001"));
    EXPECT_EQ(dialogs->lastText(), "Area  No. NOX no existe");
    pantalla.textos["EdArea"] = "ADM";
    pantalla.textos["EdCentro"] = "77";
    EXPECT_FALSE(nueva(100, "05001"));
    EXPECT_EQ(dialogs->lastText(), "Centro de Costo  No. 77 no existe");
    pantalla.textos["EdCentro"] = "";
    ASSERT_TRUE(nueva(100, "05001"));
    EXPECT_EQ(uno("SELECT AREADID FROM DETERSUC WHERE TERID = 100"), "4");
    EXPECT_EQ(uno("SELECT COALESCE(CENID, -1) FROM DETERSUC WHERE TERID = 100"), "-1");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM DETERSUC WHERE TERID = 100 AND CAST(FECHACT AS DATE) = CURRENT_DATE"), "1");
}

TEST_F(ThirdPartySitesTest, OnlyTheSitesOfTheThirdPartyAreRead)
{
    sql("INSERT INTO DETERSUC (TERID, SEDE, CIUDAD, CIUDANEID) VALUES (100, 1, 'MEDELLIN', 7)");
    sql("INSERT INTO DETERSUC (TERID, SEDE, CIUDAD) VALUES (100, 2, 'BELLO')");
    sql("INSERT INTO DETERSUC (TERID, SEDE, CIUDAD) VALUES (101, 1, 'MEDELLIN')");
    ThirdPartySites::abrir(100, "ME");
    EXPECT_EQ(ds.recordCount(), 1);
    EXPECT_EQ(ds.field("nomciudad").asString(), "MEDELLIN");
    ThirdPartySites::abrir(100, "*");
    EXPECT_EQ(ds.recordCount(), 2);
    EXPECT_TRUE(ds.sql().contains(":TERID"));
    for (ds.first(); !ds.eof(); ds.next()) EXPECT_EQ(ds.field("TERID").asInteger(), 100);
}

TEST_F(ThirdPartySitesTest, AnEditMadeStaleByAnotherWorkstationTellsTheSitesWordingAndKeepsNothing)
{
    sql("INSERT INTO DETERSUC (DETERSUCID, TERID, SEDE, CIUDAD, CIUDANEID, DIRECC1) VALUES (1, 100, 1, 'MEDELLIN', 7, "
        "'CALLE 1')");
    pantalla.textos["vterid"] = "100";
    pantalla.textos["edciudad"] = "05001";
    pantalla.marcas["sedeHabilitada"] = true;
    ThirdPartySites::abrir(100);
    ASSERT_TRUE(ds.locate("DETERSUCID", 1));
    ASSERT_TRUE(ds.edit());
    sql("UPDATE DETERSUC SET DIRECC1 = 'DE OTRO' WHERE DETERSUCID = 1");
    ds.field("DIRECC1").setValue("MIA");
    EXPECT_FALSE(ds.post());
    EXPECT_EQ(dialogs->lastText(), "Posiblemente otro usuario está editando este registro. Si no es así pulse el botón "
                                   "refrescar antes de editarlo");
    EXPECT_EQ(uno("SELECT DIRECC1 FROM DETERSUC WHERE DETERSUCID = 1"), "DE OTRO");
    ASSERT_TRUE(ds.locate("DETERSUCID", 1));
    EXPECT_EQ(ds.field("DIRECC1").asString(), "DE OTRO");  // the list was read again
    EXPECT_FALSE(auditLines().join('\n').contains("Editar Ciudad de Detalle Suc. del Tercero"));
}
