// Pending changes written to the table: generated statements with bound values, inside
// the caller's transaction, and rows changed meanwhile by another workstation refused.

#include <gtest/gtest.h>

#include "platform/data/dataset.h"
#include "platform/data/dataset_fixture.h"
#include "platform/db/db_error.h"
#include "platform/db/transaction.h"

using namespace qor;
using namespace qor::data;

namespace {

class DatasetUpdatesTest : public test::DatasetDb {
protected:
    void SetUp() override
    {
        DatasetDb::SetUp();
        other.setParams(conn.params());
        other.open();
    }
    db::Connection other{"OTRA"};
};

TEST_F(DatasetUpdatesTest, AppliesInsertsEditsAndDeletesWithTheValuesAsTyped)
{
    ClientDataset ds(conn, "SELECT * FROM ZONAS ORDER BY CODIGO", "TZonas");
    ds.open();
    const QString tricky = QString::fromUtf8("O'Higgins -- /* Ñandú */ \"x\"");
    ds.append();
    ds.field("CODIGO").setValue("04");
    ds.field("NOMBRE").setValue(tricky);
    ds.field("NOTA").setValue(QString::fromUtf8("Nota con acción"));
    ds.post();
    ds.locate("CODIGO", "01");
    ds.edit();
    ds.field("VALOR").setValue("12.5");
    ds.post();
    ds.locate("CODIGO", "03");
    ds.deleteRecord();
    EXPECT_EQ(ds.changeCount(), 3);
    EXPECT_EQ(scalarText("SELECT COUNT(*) FROM ZONAS"), "3");  // nothing written yet

    EXPECT_EQ(ds.applyUpdates(0), 0);
    EXPECT_FALSE(ds.updatesPending());
    EXPECT_EQ(scalarText("SELECT NOMBRE FROM ZONAS WHERE CODIGO = '04'"), tricky);
    EXPECT_EQ(scalarText("SELECT NOTA FROM ZONAS WHERE CODIGO = '04'"), QString::fromUtf8("Nota con acción"));
    EXPECT_EQ(scalarText("SELECT VALOR FROM ZONAS WHERE CODIGO = '01'"), "12.5");
    EXPECT_EQ(scalarText("SELECT COUNT(*) FROM ZONAS WHERE CODIGO = '03'"), "0");
    ds.locate("CODIGO", "04");
    EXPECT_EQ(ds.field("ZONAID").asInteger(), 4);  // the generated key came back
}

TEST_F(DatasetUpdatesTest, ARowChangedByAnotherWorkstationIsRefusedAndStaysPending)
{
    ClientDataset ds(conn, "SELECT * FROM ZONAS ORDER BY CODIGO", "TZonas");
    ds.open();
    ds.locate("CODIGO", "02");
    ds.edit();
    ds.field("NOMBRE").setValue("Sur nuevo");
    ds.post();
    ds.locate("CODIGO", "01");
    ds.edit();
    ds.field("NOMBRE").setValue("Norte nuevo");
    ds.post();

    // meanwhile another workstation changes the first row's amount and commits
    db::Query(other, "UPDATE ZONAS SET VALOR = 99 WHERE CODIGO = '02'").exec();

    std::vector<std::pair<UpdateKind, QString>> errors;
    ds.onUpdateError = [&](Dataset& d, const db::DbError& e, UpdateKind k) {
        errors.emplace_back(k, d.field("CODIGO").asString());
        EXPECT_TRUE(e.text().contains("otro usuario"));
        return UpdateAction::Fail;
    };
    EXPECT_EQ(ds.applyUpdates(-1), 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].first, UpdateKind::Modify);
    EXPECT_EQ(errors[0].second, "02");
    EXPECT_EQ(ds.changeCount(), 1);  // the refused change stays pending, the other is written
    EXPECT_EQ(scalarText("SELECT NOMBRE FROM ZONAS WHERE CODIGO = '01'"), "Norte nuevo");
    EXPECT_EQ(scalarText("SELECT NOMBRE FROM ZONAS WHERE CODIGO = '02'"), "Sur");

    // with no errors allowed nothing is written
    ds.locate("CODIGO", "03");
    ds.edit();
    ds.field("NOMBRE").setValue("Oriente nuevo");
    ds.post();
    ds.onUpdateError = nullptr;
    EXPECT_EQ(ds.applyUpdates(0), 1);
    EXPECT_EQ(ds.changeCount(), 2);
    EXPECT_EQ(scalarText("SELECT NOMBRE FROM ZONAS WHERE CODIGO = '03'"), "Oriente");

    ds.cancelUpdates();
    ds.locate("CODIGO", "02");
    EXPECT_EQ(ds.field("NOMBRE").asString(), "Sur");
    EXPECT_FALSE(ds.updatesPending());
}

TEST_F(DatasetUpdatesTest, ADeletedRowAndAKeyOnlyUpdateBehaveAsExpected)
{
    ClientDataset ds(conn, "SELECT * FROM ZONAS ORDER BY CODIGO");
    ds.open();
    ds.locate("CODIGO", "03");
    ds.deleteRecord();
    db::Query(other, "DELETE FROM ZONAS WHERE CODIGO = '03'").exec();
    EXPECT_EQ(ds.applyUpdates(), 1);  // it was no longer there

    ds.cancelUpdates();
    ds.refresh();
    ds.setUpdateMode(UpdateMode::WhereKeyOnly);
    ds.first();
    ds.edit();
    ds.field("NOMBRE").setValue("Norte final");
    ds.post();
    db::Query(other, "UPDATE ZONAS SET VALOR = 77 WHERE CODIGO = '01'").exec();
    EXPECT_EQ(ds.applyUpdates(), 0);  // the key alone identifies the row: last writer wins
    EXPECT_EQ(scalarText("SELECT NOMBRE || '/' || VALOR FROM ZONAS WHERE CODIGO = '01'"), "Norte final/77.00");
}

TEST_F(DatasetUpdatesTest, AppliesInsideTheCallersTransactionWithoutCommittingIt)
{
    db::Transaction tr("TD");
    tr.setDefaultConnection(&conn);
    tr.start();
    QueryDataset ds(conn, "SELECT * FROM ZONAS ORDER BY CODIGO", "IBCZonas");
    ds.setTransaction(&tr);
    ds.setCachedUpdates(true);
    ds.open();
    ds.first();
    ds.edit();
    ds.field("NOMBRE").setValue("Norte en transacción");
    ds.post();
    EXPECT_EQ(ds.applyUpdates(), 0);
    EXPECT_TRUE(tr.isActive());
    EXPECT_EQ(scalarText("SELECT NOMBRE FROM ZONAS WHERE CODIGO = '01'"), "Norte");  // not committed
    tr.rollback();
    EXPECT_EQ(scalarText("SELECT NOMBRE FROM ZONAS WHERE CODIGO = '01'"), "Norte");
}

TEST_F(DatasetUpdatesTest, ADirectPostMeetsTheOtherWorkstationsChange)
{
    QueryDataset ds(conn, "SELECT * FROM ZONAS ORDER BY CODIGO", "IBCZonas");
    ds.open();
    db::Query(other, "UPDATE ZONAS SET NOMBRE = 'Cambiado' WHERE CODIGO = '01'").exec();
    ds.edit();
    ds.field("VALOR").setValue(1);
    EXPECT_THROW(ds.post(), db::DbError);
    EXPECT_EQ(ds.state(), DatasetState::Edit);
    ds.cancel();
    ds.refresh();
    EXPECT_EQ(ds.field("NOMBRE").asString(), "Cambiado");
    ds.edit();
    ds.field("VALOR").setValue(1);
    EXPECT_TRUE(ds.post());
    EXPECT_EQ(scalarText("SELECT VALOR FROM ZONAS WHERE CODIGO = '01'"), "1");
}

TEST_F(DatasetUpdatesTest, OnlyTheColumnsOfTheUpdatedTableAreWritten)
{
    ClientDataset ds(conn,
                     "SELECT B.*, Z.NOMBRE AS ZONA, UPPER(B.NOMBRE) AS MAYUS FROM BARRIOS B "
                     "JOIN ZONAS Z ON Z.ZONAID = B.ZONAID ORDER BY B.BARRIOID");
    ds.open();
    EXPECT_EQ(ds.updateTable(), "BARRIOS");
    EXPECT_EQ(ds.keyFields(), QStringList({"BARRIOID"}));
    ds.edit();
    ds.field("NOMBRE").setValue("Centro histórico");
    ds.field("ZONA").setValue("editable in memory only");
    ds.post();
    EXPECT_EQ(ds.applyUpdates(), 0);
    EXPECT_EQ(scalarText("SELECT NOMBRE FROM BARRIOS WHERE BARRIOID = 1"), QString::fromUtf8("Centro histórico"));
    EXPECT_EQ(scalarText("SELECT NOMBRE FROM ZONAS WHERE ZONAID = 1"), "Norte");
}

}  // namespace
