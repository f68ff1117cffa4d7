// Datasets over a real database: event order, the silent abort, cursor, Locate, order,
// bookmarks, filters, calculated fields and master-detail.

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "platform/data/dataset.h"
#include "platform/db/db_error.h"
#include "platform/data/dataset_fixture.h"

using namespace qor;
using namespace qor::data;

namespace {

class DatasetTest : public test::DatasetDb {
protected:
    // Records the events of a dataset by name, in order.
    void trace(Dataset& ds)
    {
        auto rec = [this](const char* name) { return [this, name](Dataset&) { log << name; }; };
        ds.beforeInsert = rec("BeforeInsert");
        ds.onNewRecord = rec("OnNewRecord");
        ds.afterInsert = rec("AfterInsert");
        ds.beforeEdit = rec("BeforeEdit");
        ds.afterEdit = rec("AfterEdit");
        ds.beforePost = rec("BeforePost");
        ds.afterPost = rec("AfterPost");
        ds.beforeCancel = rec("BeforeCancel");
        ds.afterCancel = rec("AfterCancel");
        ds.beforeDelete = rec("BeforeDelete");
        ds.afterDelete = rec("AfterDelete");
        ds.beforeScroll = rec("BeforeScroll");
        ds.afterScroll = rec("AfterScroll");
    }
    QStringList log;
};

TEST_F(DatasetTest, EventsRunInOrderOnInsertEditPostDeleteAndCancel)
{
    ClientDataset ds(conn, "SELECT * FROM ZONAS ORDER BY CODIGO", "TZonas");
    ds.open();
    trace(ds);

    ASSERT_TRUE(ds.append());
    EXPECT_EQ(ds.state(), DatasetState::Insert);
    ds.field("CODIGO").setValue("04");
    ASSERT_TRUE(ds.post());
    EXPECT_EQ(log, QStringList({"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll",
                                "BeforePost", "AfterPost"}));

    log.clear();
    ds.first();
    ds.edit();
    ds.field("NOMBRE").setValue("Norte grande");
    ds.cancel();
    EXPECT_EQ(log, QStringList({"BeforeScroll", "AfterScroll", "BeforeEdit", "AfterEdit", "BeforeCancel",
                                "AfterCancel"}));
    EXPECT_EQ(ds.field("NOMBRE").asString(), "Norte");

    // moving off an edited row posts it
    log.clear();
    ds.edit();
    ds.field("NOMBRE").setValue("Norte grande");
    ds.next();
    EXPECT_EQ(log, QStringList({"BeforeEdit", "AfterEdit", "BeforePost", "AfterPost", "BeforeScroll",
                                "AfterScroll"}));

    log.clear();
    ASSERT_TRUE(ds.deleteRecord());
    EXPECT_EQ(log, QStringList({"BeforeDelete", "BeforeScroll", "AfterDelete", "AfterScroll"}));
    EXPECT_EQ(ds.recordCount(), 3);

    // an insert left without changes is cancelled, not posted, when the cursor moves
    log.clear();
    ds.insert();
    ds.first();
    EXPECT_TRUE(log.contains("BeforeCancel"));
    EXPECT_FALSE(log.contains("BeforePost"));
    EXPECT_EQ(ds.recordCount(), 3);
}

TEST_F(DatasetTest, RefusedPostKeepsTheStateAndWritesNothing)
{
    QueryDataset ds(conn, "SELECT * FROM ZONAS ORDER BY CODIGO", "IBCZonas");
    int refusals = 0;
    ds.beforePost = [&](Dataset& d) {
        if (d.field("NOMBRE").asString().trimmed().isEmpty()) {
            ++refusals;  // the handler shows its message here
            silentAbort();
        }
    };
    ds.open();

    ASSERT_TRUE(ds.append());
    ds.field("CODIGO").setValue("09");
    EXPECT_FALSE(ds.post());
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(ds.state(), DatasetState::Insert);
    EXPECT_EQ(ds.field("CODIGO").asString(), "09");
    EXPECT_EQ(scalarText("SELECT COUNT(*) FROM ZONAS"), "3");

    ds.field("NOMBRE").setValue("Occidente");
    ASSERT_TRUE(ds.post());
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    // a direct query writes at once and reads the generated key back
    EXPECT_EQ(ds.field("ZONAID").asInteger(), 4);
    EXPECT_EQ(scalarText("SELECT NOMBRE FROM ZONAS WHERE ZONAID = 4"), "Occidente");

    ds.first();
    ds.edit();
    ds.field("NOMBRE").clear();
    EXPECT_FALSE(ds.post());
    EXPECT_EQ(ds.state(), DatasetState::Edit);
    EXPECT_EQ(scalarText("SELECT NOMBRE FROM ZONAS WHERE CODIGO = '01'"), "Norte");

    // a refused delete leaves the row
    ds.cancel();
    ds.beforeDelete = [](Dataset&) { silentAbort(); };
    EXPECT_FALSE(ds.deleteRecord());
    EXPECT_EQ(scalarText("SELECT COUNT(*) FROM ZONAS"), "4");
}

TEST_F(DatasetTest, FailedDirectPostLeavesTheRowInEditWithTheTypedValues)
{
    QueryDataset ds(conn, "SELECT * FROM ZONAS", "IBCZonas");
    ds.open();
    ds.append();
    ds.field("CODIGO").setValue("01");  // the unique index refuses it
    ds.field("NOMBRE").setValue("Repetida");
    EXPECT_THROW(ds.post(), db::DbError);
    EXPECT_EQ(ds.state(), DatasetState::Insert);
    EXPECT_EQ(ds.field("NOMBRE").asString(), "Repetida");
    ds.cancel();
    EXPECT_EQ(ds.recordCount(), 3);
}

TEST_F(DatasetTest, CursorFollowsTheDelphiRulesForEofAndBof)
{
    ClientDataset ds(conn, "SELECT CODIGO FROM ZONAS ORDER BY CODIGO");
    ds.open();
    EXPECT_TRUE(ds.bof());
    EXPECT_FALSE(ds.eof());
    QStringList seen;
    for (ds.first(); !ds.eof(); ds.next()) seen << ds.field("CODIGO").asString();
    EXPECT_EQ(seen, QStringList({"01", "02", "03"}));
    EXPECT_EQ(ds.field("CODIGO").asString(), "03");  // eof stays on the last row
    ds.last();
    EXPECT_TRUE(ds.eof());
    seen.clear();
    for (; !ds.bof(); ds.prior()) seen << ds.field("CODIGO").asString();
    EXPECT_EQ(seen, QStringList({"03", "02", "01"}));
    ds.moveTo(1);
    EXPECT_EQ(ds.recNo(), 1);
    EXPECT_EQ(ds.moveBy(5), 1);
    EXPECT_TRUE(ds.eof());

    ClientDataset empty(conn, "SELECT * FROM ZONAS WHERE 1 = 0");
    empty.open();
    EXPECT_TRUE(empty.eof() && empty.bof() && empty.isEmpty());
    EXPECT_TRUE(empty.field("CODIGO").isNull());
    EXPECT_TRUE(empty.edit());  // edit on an empty dataset inserts
    EXPECT_EQ(empty.state(), DatasetState::Insert);
}

TEST_F(DatasetTest, LocateIgnoresCaseTakesPartialKeysAndSeveralFields)
{
    ClientDataset ds(conn, "SELECT * FROM ZONAS ORDER BY CODIGO");
    ds.open();
    struct Case {
        QStringList fields;
        std::vector<db::Value> values;
        LocateOptions options;
        QString found;  // CODIGO, empty when not found
    } cases[] = {
        {{"NOMBRE"}, {"sur"}, {.caseInsensitive = true}, "02"},
        {{"NOMBRE"}, {"sur"}, {}, ""},
        {{"NOMBRE"}, {"ORI"}, {.caseInsensitive = true, .partialKey = true}, "03"},
        {{"NOMBRE"}, {"Ori"}, {}, ""},
        {{"CODIGO", "NOMBRE"}, {"02", "Sur"}, {}, "02"},
        {{"CODIGO", "NOMBRE"}, {"02", "Norte"}, {}, ""},
        {{"ZONAID"}, {"3"}, {}, "03"},  // a text converted to the field's type
        {{"VALOR"}, {30}, {}, "02"},
        {{"ZONAID", "CODIGO", "NOMBRE", "VALOR", "FECHA"}, {1, "01", "norte", 10.0, nullptr},
         {.caseInsensitive = true}, "01"},
    };
    for (const Case& c : cases) {
        ds.last();
        const bool found = ds.locate(c.fields, c.values, c.options);
        EXPECT_EQ(found, !c.found.isEmpty()) << c.fields.join(";").toStdString();
        EXPECT_EQ(ds.field("CODIGO").asString(), found ? c.found : "03") << c.fields.join(";").toStdString();
    }
    EXPECT_EQ(ds.lookup({"CODIGO"}, {"02"}, "NOMBRE")->asString(), "Sur");
    EXPECT_EQ(ds.field("CODIGO").asString(), "01");  // lookup does not move
}

TEST_F(DatasetTest, SortsInMemoryAndBookmarksSurviveSortFilterAndRefresh)
{
    QueryDataset ds(conn, "SELECT * FROM ZONAS ORDER BY CODIGO");
    ds.open();
    auto codes = [&] {
        QStringList out;
        for (int i = 0; i < ds.recordCount(); ++i) out << ds.valueAt(i, 1).asString();
        return out;
    };
    ds.locate("CODIGO", "02");
    const Bookmark sur = ds.bookmark();

    ds.setIndexFieldNames("VALOR DESC");
    EXPECT_EQ(codes(), QStringList({"02", "03", "01"}));
    EXPECT_EQ(ds.field("CODIGO").asString(), "02");  // the current row stays current
    ds.setIndexFieldNames("NOMBRE");
    EXPECT_EQ(codes(), QStringList({"01", "03", "02"}));
    ds.first();
    ASSERT_TRUE(ds.gotoBookmark(sur));
    EXPECT_EQ(ds.field("NOMBRE").asString(), "Sur");

    ds.setFilter([](Dataset& d) { return d.field("VALOR").asFloat() >= 20; });
    ds.setFiltered(true);
    EXPECT_EQ(codes(), QStringList({"03", "02"}));
    ds.setFiltered(false);
    ds.setIndexFieldNames("");
    EXPECT_EQ(codes(), QStringList({"01", "02", "03"}));

    // another workstation adds a row before it; refresh comes back to the same row
    db::Connection other("OTRA");
    other.setParams(conn.params());
    other.open();
    db::Query(other, "INSERT INTO ZONAS (CODIGO, NOMBRE) VALUES ('00', 'Primera')").exec();
    ds.refresh();
    EXPECT_EQ(ds.recordCount(), 4);
    EXPECT_EQ(ds.field("CODIGO").asString(), "02");
    ds.first();
    EXPECT_TRUE(ds.gotoBookmark(sur));  // found again by its key
    EXPECT_EQ(ds.field("CODIGO").asString(), "02");
    db::Query(other, "DELETE FROM ZONAS WHERE CODIGO = '02'").exec();
    ds.refresh();
    EXPECT_FALSE(ds.bookmarkValid(sur));
    EXPECT_FALSE(ds.gotoBookmark(sur));
}

TEST_F(DatasetTest, CalculatedAndLookupFieldsFollowTheRow)
{
    ClientDataset zonas(conn, "SELECT * FROM ZONAS");
    zonas.open();
    ClientDataset barrios(conn, "SELECT * FROM BARRIOS ORDER BY BARRIOID");
    barrios.addField({.name = "TITULO", .type = FieldType::String, .size = 80, .kind = FieldKind::Calculated});
    barrios.addField({.name = "ZONA", .type = FieldType::String, .size = 60, .kind = FieldKind::Lookup,
                      .keyFields = "ZONAID", .lookupDataset = &zonas, .lookupKeyFields = "ZONAID",
                      .lookupResultField = "NOMBRE"});
    barrios.onCalcFields = [](Dataset& d) {
        d.field("TITULO").setValue(d.field("NOMBRE").asString().toUpper());
    };
    barrios.open();
    EXPECT_EQ(barrios.fieldCount(), 5);
    EXPECT_EQ(barrios.field("TITULO").asString(), "CENTRO");
    EXPECT_EQ(barrios.field("ZONA").asString(), "Norte");
    barrios.last();
    EXPECT_EQ(barrios.field("ZONA").asString(), "Sur");
    barrios.edit();
    barrios.field("ZONAID").setValue(3);
    barrios.field("NOMBRE").setValue("Laureles");
    EXPECT_EQ(barrios.field("ZONA").asString(), "Oriente");
    EXPECT_EQ(barrios.field("TITULO").asString(), "LAURELES");
    barrios.cancel();
    EXPECT_EQ(barrios.field("ZONA").asString(), "Sur");
    EXPECT_THROW(barrios.field("TITULO").setValue("x"), DataError);  // not in edit
}

TEST_F(DatasetTest, DetailFollowsTheMastersRowByParameterOrByFilter)
{
    QueryDataset master(conn, "SELECT * FROM ZONAS ORDER BY CODIGO", "IBCZonas");
    QueryDataset byParams(conn, "SELECT * FROM BARRIOS WHERE ZONAID = :ZONAID ORDER BY NOMBRE", "IBCBarrios");
    ClientDataset byFilter(conn, "SELECT * FROM BARRIOS", "TBarrios");
    byParams.setMasterByParams(master, {"ZONAID"});
    byFilter.setMasterByFilter(master, {"ZONAID"}, {"ZONAID"});
    byFilter.setIndexFieldNames("NOMBRE DESC");  // an order given before opening
    master.open();
    byParams.open();
    byFilter.open();

    for (Dataset* d : {static_cast<Dataset*>(&byParams), static_cast<Dataset*>(&byFilter)}) {
        master.first();
        EXPECT_EQ(d->recordCount(), 2);
        EXPECT_EQ(d->field("NOMBRE").asString(), d == &byParams ? "Centro" : "La Playa");
        master.next();
        EXPECT_EQ(d->recordCount(), 1);
        EXPECT_EQ(d->field("NOMBRE").asString(), "El Poblado");
        master.next();
        EXPECT_TRUE(d->isEmpty());
        // a new detail row carries its master's key
        d->append();
        EXPECT_EQ(d->field("ZONAID").asInteger(), 3);
        d->cancel();
    }
    // while the master inserts, its detail is empty
    master.append();
    EXPECT_TRUE(byParams.isEmpty());
    EXPECT_TRUE(byFilter.isEmpty());
    master.cancel();
    EXPECT_EQ(master.field("CODIGO").asString(), "03");
}

TEST_F(DatasetTest, InMemoryTableTakesAQueryStructureAndIsFilledLocally)
{
    MemTable vt("VT");
    vt.addField({.name = "CODIGO", .type = FieldType::String, .size = 10});
    vt.addField({.name = "VALOR", .type = FieldType::Float});
    vt.open();
    for (int i = 5; i > 0; --i) {
        vt.append();
        vt.field("CODIGO").setValue(QString::number(i));
        vt.field("VALOR").setValue(QString::number(i * 1.5));
        vt.post();
    }
    vt.setIndexFieldNames("CODIGO");
    vt.first();
    EXPECT_EQ(vt.field("CODIGO").asString(), "1");
    EXPECT_DOUBLE_EQ(vt.field("VALOR").asFloat(), 1.5);
    EXPECT_THROW(vt.field("VALOR").setValue("abc"), DataError);  // not in edit
    vt.edit();
    EXPECT_THROW(vt.field("VALOR").setValue("abc"), DataError);  // not a number
    vt.cancel();
    EXPECT_EQ(vt.applyUpdates(), 0);
    EXPECT_FALSE(vt.updatesPending());
    vt.emptyDataset();
    EXPECT_TRUE(vt.isEmpty());
}

TEST_F(DatasetTest, RequiredFieldsAndReadOnlyFieldsAreEnforced)
{
    ClientDataset ds(conn, "SELECT * FROM ZONAS");
    ds.addField({.name = "ZONAID"});
    ds.addField({.name = "CODIGO", .required = true, .displayLabel = "Código"});
    ds.addField({.name = "NOMBRE", .readOnly = true});
    ds.addField({.name = "VALOR", .displayFormat = "#,##0.00"});
    ds.open();
    EXPECT_EQ(ds.fieldCount(), 4);
    EXPECT_EQ(ds.field("VALOR").type(), FieldType::BCD);
    ds.locate("CODIGO", "02");
    EXPECT_EQ(ds.field("VALOR").displayText(), "30.00");
    ds.append();
    try {
        ds.post();
        FAIL() << "a required field without value was posted";
    } catch (const DataError& e) {
        EXPECT_TRUE(e.text().contains("Código"));
    }
    EXPECT_EQ(ds.state(), DatasetState::Insert);
    EXPECT_THROW(ds.field("NOMBRE").setValue("x"), DataError);
    EXPECT_THROW(ds.field("NOEXISTE"), DataError);
}

TEST_F(DatasetTest, AHundredThousandRowsOpenLocateAndSortQuickly)
{
    {
        db::Query fill(conn);
        fill.setParamCheck(false);
        fill.setSql(R"(
        EXECUTE BLOCK AS
        DECLARE I INTEGER = 0;
        BEGIN
          WHILE (I < 100000) DO
          BEGIN
            INSERT INTO BARRIOS (ZONAID, NOMBRE) VALUES (MOD(:I, 97), 'Barrio ' || (100000 - :I));
            I = I + 1;
          END
        END)");
        fill.exec();
    }
    QueryDataset ds(conn, "SELECT * FROM BARRIOS");
    QElapsedTimer t;
    t.start();
    ds.open();
    const qint64 openMs = t.restart();
    ASSERT_EQ(ds.recordCount(), 100003);
    ASSERT_TRUE(ds.locate("NOMBRE", "barrio 1", {.caseInsensitive = true}));
    const qint64 locateMs = t.restart();
    EXPECT_EQ(ds.field("NOMBRE").asString(), "Barrio 1");
    ds.setIndexFieldNames("NOMBRE CIS;BARRIOID DESC");
    const qint64 sortMs = t.restart();
    EXPECT_EQ(ds.field("NOMBRE").asString(), "Barrio 1");
    ds.first();
    EXPECT_EQ(ds.field("NOMBRE").asString(), "Barrio 1");
    std::printf("100000 filas: abrir %lld ms, Locate %lld ms, ordenar %lld ms\n", openMs, locateMs, sortMs);
    // a guard against work that grows with the square of the rows, not a measure: each step takes
    // well under a second on an idle machine, and a loaded build machine must not fail it
    EXPECT_LT(openMs, 10000);
    EXPECT_LT(locateMs, 10000);
    EXPECT_LT(sortMs, 10000);
}

}  // namespace
