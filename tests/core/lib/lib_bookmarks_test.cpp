// The screens' datasets kept open and positioned across hard commits and rollbacks,
// datasets bound to the posting transaction, cached updates cleared and structures copied.

#include <gtest/gtest.h>

#include "core/lib/lib.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/data/data_module.h"
#include "platform/data/dataset.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::data;

namespace {

class LibBookmarksTest : public test::DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(company(), R"(
            CREATE TABLE CIUDADES (CIUDADID INTEGER NOT NULL PRIMARY KEY, NOMBRE VARCHAR(40));
            INSERT INTO CIUDADES VALUES (1, 'Bogotá');
            INSERT INTO CIUDADES VALUES (2, 'Cali');
            INSERT INTO CIUDADES VALUES (3, 'Medellín');
        )");
        fibc.add(ciudades);
        fibc.add(lineas);
        caux().add(otra);
        Lib().SetWriteTranInDataSet(company(), GlobalC().IBCTD, &fibc);
        Lib().SetWriteTranInDataSet(company(), GlobalC().IBCTD);  // the module holding the connection
    }
    db::Connection& company() { return DatosCAux().IBCBDActual; }

    DataModule& caux() { return DatosCAux().Modulo; }

    DataModule fibc{"TDatosFIBC"};
    QueryDataset ciudades{company(), "SELECT * FROM CIUDADES ORDER BY CIUDADID", "IBCCiudades"};
    QueryDataset lineas{company(), "SELECT * FROM CIUDADES ORDER BY NOMBRE", "IBCLineas"};
    QueryDataset otra{company(), "SELECT * FROM CIUDADES", "IBCOtra"};
};

TEST_F(LibBookmarksTest, BindsTheModulesDatasetsToThePostingTransactionAndBack)
{
    EXPECT_EQ(ciudades.transaction(), &GlobalC().IBCTD);
    EXPECT_EQ(ciudades.updateTransaction(), &GlobalC().IBCTD);
    EXPECT_EQ(otra.transaction(), &GlobalC().IBCTD);
    ASSERT_EQ(Lib().Saved.size(), 3u);
    Lib().SetWriteBeforeTranInDataSet(fibc);
    EXPECT_EQ(ciudades.transaction(), nullptr);
    EXPECT_EQ(otra.transaction(), &GlobalC().IBCTD);  // another module is left alone
}

TEST_F(LibBookmarksTest, AHardCommitKeepsRowsPositionsAndEditStates)
{
    ciudades.open();
    lineas.open();
    otra.open();
    Lib().StartTr(company(), GlobalC().IBCTD);
    ciudades.locate("NOMBRE", "Cali");
    ciudades.edit();
    ciudades.field("NOMBRE").setValue("Santiago de Cali");
    ciudades.post();  // written in TD
    lineas.locate("NOMBRE", QString::fromUtf8("Medellín"));
    otra.append();
    otra.field("NOMBRE").setValue("Pasto");
    // another process keeps working while TD commits
    ASSERT_TRUE(Lib().CommitTr(GlobalC().IBCTD, false));

    EXPECT_EQ(test::scalar(company(), "SELECT NOMBRE FROM CIUDADES WHERE CIUDADID = 2"), "Santiago de Cali");
    EXPECT_TRUE(ciudades.active());
    EXPECT_EQ(ciudades.field("CIUDADID").asInteger(), 2);
    EXPECT_EQ(ciudades.field("NOMBRE").asString(), "Santiago de Cali");
    EXPECT_EQ(lineas.field("NOMBRE").asString(), QString::fromUtf8("Medellín"));
    EXPECT_EQ(otra.state(), DatasetState::Insert);
    EXPECT_EQ(otra.field("NOMBRE").asString(), "Pasto");
    EXPECT_TRUE(Lib().DSBook.empty());
    EXPECT_FALSE(GlobalC().IBCTD.isActive());  // reading the rows again did not reopen it
}

TEST_F(LibBookmarksTest, ARollbackReadsTheDatasetsAgainAndKeepsTheirRows)
{
    ciudades.open();
    Lib().StartTr(company(), GlobalC().IBCTD);
    ciudades.last();
    ciudades.append();
    ciudades.field("CIUDADID").setValue(4);
    ciudades.field("NOMBRE").setValue("Pasto");
    ciudades.post();
    ciudades.locate("CIUDADID", 2);
    EXPECT_EQ(ciudades.recordCount(), 4);
    Lib().RollbackTr(GlobalC().IBCTD, false);

    EXPECT_EQ(ciudades.recordCount(), 3);  // the row of the undone work is gone
    EXPECT_EQ(ciudades.field("CIUDADID").asInteger(), 2);
    EXPECT_EQ(ciudades.state(), DatasetState::Browse);
    EXPECT_FALSE(GlobalC().IBCTD.isActive());
}

TEST_F(LibBookmarksTest, GetAndSetBookMarksRestorePositionAndState)
{
    ciudades.open();
    otra.open();
    ciudades.locate("CIUDADID", 3);
    otra.first();
    otra.edit();
    Lib().GetBookMarks({&fibc, &caux()});
    ASSERT_EQ(Lib().DSBook.size(), 2u);
    EXPECT_EQ(Lib().DSBook[1].vStateDS, DatasetState::Edit);
    // what a commit in the old program did: close them
    otra.cancel();
    ciudades.close();
    otra.close();
    Lib().SetBookMarks();
    EXPECT_TRUE(ciudades.active());
    EXPECT_EQ(ciudades.field("CIUDADID").asInteger(), 3);
    EXPECT_EQ(otra.state(), DatasetState::Edit);
    EXPECT_TRUE(Lib().DSBook.empty());
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(LibBookmarksTest, LimpiarIBQDropsPendingChangesAndCopyFieldsGivesTheStructure)
{
    ciudades.setCachedUpdates(true);
    ciudades.open();
    ciudades.edit();
    ciudades.field("NOMBRE").setValue("Cambio pendiente");
    ciudades.post();
    Lib().LimpiarIBQ(ciudades, true);
    EXPECT_TRUE(ciudades.active());
    EXPECT_FALSE(ciudades.updatesPending());
    EXPECT_EQ(ciudades.field("NOMBRE").asString(), QString::fromUtf8("Bogotá"));
    Lib().LimpiarIBQ(ciudades, false);
    EXPECT_FALSE(ciudades.active());
    EXPECT_FALSE(ciudades.cachedUpdates());

    MemTable vt("IBCQGeneralVT");
    Lib().CopyFields(ciudades, vt);  // closed: the structure comes from the statement
    EXPECT_TRUE(vt.active());
    EXPECT_TRUE(vt.isEmpty());
    ASSERT_EQ(vt.fieldCount(), 2);
    EXPECT_EQ(vt.fieldDef(1).name, "NOMBRE");
    EXPECT_EQ(vt.fieldDef(1).type, FieldType::String);
    EXPECT_EQ(vt.fieldDef(1).size, 40);
    vt.append();
    vt.field("NOMBRE").setValue("Local");
    vt.post();
    EXPECT_EQ(vt.recordCount(), 1);
    EXPECT_EQ(test::scalar(company(), "SELECT COUNT(*) FROM CIUDADES"), "3");
}

}  // namespace
