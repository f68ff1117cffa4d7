// The generic insert and save of a dataset's row, and the one-value lookups, on the
// company connection.

#include <gtest/gtest.h>

#include "core/services/record_writer.h"
#include "core/session/datos_c_aux.h"
#include "platform/data/dataset.h"
#include "platform/data/navigator.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::data;

namespace {

class RecordWriterTest : public test::DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(company(), R"(
            CREATE TABLE MARCAS (
              MARCAID INTEGER NOT NULL PRIMARY KEY,
              CODIGO VARCHAR(10) NOT NULL,
              NOMBRE VARCHAR(80),
              NOTA BLOB SUB_TYPE TEXT,
              CREADA TIMESTAMP
            );
            CREATE UNIQUE INDEX IDXMARCAS ON MARCAS (CODIGO);
            CREATE GENERATOR MARCASID_GEN;
            SET TERM ^ ;
            CREATE TRIGGER SET_MARCASLLAVE FOR MARCAS BEFORE INSERT AS
            BEGIN
              IF (NEW.MARCAID IS NULL) THEN NEW.MARCAID = GEN_ID(MARCASID_GEN, 1);
            END^
            SET TERM ; ^
            INSERT INTO MARCAS (CODIGO, NOMBRE) VALUES ('A1', 'Primera');
            INSERT INTO MARCAS (CODIGO, NOMBRE) VALUES ('B2', 'Segunda');
        )");
    }
    db::Connection& company() { return DatosCAux().IBCBDActual; }

    // The catalogue's save rule: insert by statement, then stop the dataset's own post.
    void saveRuleInsertar(Dataset& ds, NavigatorButtons* nav = nullptr)
    {
        ds.beforePost = [this, nav](Dataset& d) {
            if (d.state() == DatasetState::Insert) {
                inserted = RecordWriter::Insertar(d, nav, 1);
                silentAbort();
            }
            RecordWriter::ValidaUpdate(d);
        };
    }
    bool inserted = false;
};

TEST_F(RecordWriterTest, InsertarWritesTheRowAsTypedAndReopensOnIt)
{
    ClientDataset ds(company(), "SELECT * FROM MARCAS ORDER BY CODIGO", "TMarcas");
    saveRuleInsertar(ds);
    ds.open();
    const QString nombre = QString::fromUtf8("D'Artagnan -- /* Peñalosa */ Ñandú");
    ds.append();
    ds.field("CODIGO").setValue("C3");
    ds.field("NOMBRE").setValue(nombre);
    ds.field("NOTA").setValue(QString::fromUtf8("a--b */ ácido"));
    ds.field("CREADA").setValue(QDateTime(QDate(2026, 3, 4), QTime(15, 30)));
    EXPECT_FALSE(ds.post());  // the rule stops the dataset's own post
    EXPECT_TRUE(inserted);

    EXPECT_EQ(test::scalar(company(), "SELECT NOMBRE FROM MARCAS WHERE CODIGO = 'C3'"), nombre);
    EXPECT_EQ(test::scalar(company(), "SELECT NOTA FROM MARCAS WHERE CODIGO = 'C3'"),
              QString::fromUtf8("a--b */ ácido"));
    // a client dataset's timestamp is written as its date
    EXPECT_EQ(test::scalar(company(), "SELECT CREADA FROM MARCAS WHERE CODIGO = 'C3'"), "04/03/2026");
    // the dataset now holds only the new row, in browse, with its generated key
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    EXPECT_EQ(ds.recordCount(), 1);
    EXPECT_EQ(ds.field("MARCAID").asInteger(), 3);
    EXPECT_EQ(ds.field("NOMBRE").asString(), nombre);
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(RecordWriterTest, InsertarRefusedLeavesTheTypedRowAndSaysWhy)
{
    ClientDataset ds(company(), "SELECT * FROM MARCAS ORDER BY CODIGO", "TMarcas");
    saveRuleInsertar(ds);
    ds.open();
    ds.append();
    ds.field("CODIGO").setValue("A1");
    ds.field("NOMBRE").setValue("Repetida");
    EXPECT_FALSE(ds.post());
    EXPECT_FALSE(inserted);
    EXPECT_EQ(dialogs->lastText(), "Advertencia al Insertar.  Registro ya Existente.");
    EXPECT_EQ(ds.state(), DatasetState::Insert);
    EXPECT_EQ(ds.field("NOMBRE").asString(), "Repetida");
    EXPECT_EQ(test::scalar(company(), "SELECT COUNT(*) FROM MARCAS"), "2");
}

TEST_F(RecordWriterTest, InsertarReportsALockThatOutlastsItsRetries)
{
    // every insert touches a row that another workstation keeps locked past the retries
    db::runSqlScript(company(), R"(
        CREATE TABLE CONTADOR (ID INTEGER NOT NULL PRIMARY KEY, N INTEGER);
        INSERT INTO CONTADOR VALUES (1, 0);
        SET TERM ^ ;
        CREATE TRIGGER CUENTA_MARCAS FOR MARCAS AFTER INSERT AS
        BEGIN
          UPDATE CONTADOR SET N = N + 1 WHERE ID = 1;
        END^
        SET TERM ; ^
    )");
    db::Connection other("OTRA");
    other.setParams(company().params());
    other.open();
    db::Transaction otherTr("OTRA_TR");
    otherTr.setDefaultConnection(&other);
    otherTr.start();
    db::Query(other, "UPDATE CONTADOR SET N = N WHERE ID = 1", &otherTr).exec();

    ClientDataset ds(company(), "SELECT * FROM MARCAS", "TMarcas");
    saveRuleInsertar(ds);
    ds.open();
    ds.append();
    ds.field("CODIGO").setValue("Z9");
    EXPECT_FALSE(ds.post());
    EXPECT_FALSE(inserted);  // nothing written is never reported as written
    EXPECT_TRUE(dialogs->lastText().startsWith("Advertencia al Insertar. Otro usuario tiene bloqueado")) << dialogs->lastText().toStdString();
    otherTr.rollback();
}

TEST_F(RecordWriterTest, InsertarSecondFormStoresDateTimesAtMidnightAndReopensOnTheBaseQuery)
{
    QueryDataset ds(company(), "SELECT m.* FROM MARCAS m WHERE m.CODIGO <> 'A1'", "IBCMarcas");
    ds.beforePost = [&](Dataset& d) {
        inserted = RecordWriter::Insertar(d, nullptr, "m", "SELECT m.* FROM MARCAS m WHERE 1 = 1", 1);
        silentAbort();
    };
    ds.open();
    EXPECT_EQ(ds.fieldDef(4).type, FieldType::DateTime);
    ds.append();
    ds.field("CODIGO").setValue("F6");
    ds.field("CREADA").setValue(QDateTime(QDate(2026, 5, 6), QTime(8, 15)));
    ds.post();
    EXPECT_TRUE(inserted);
    EXPECT_EQ(test::scalar(company(), "SELECT CAST(CREADA AS VARCHAR(30)) FROM MARCAS WHERE CODIGO = 'F6'"),
              "2026-05-06 00:00:00.0000");
    EXPECT_EQ(ds.sql(), "SELECT m.* FROM MARCAS m WHERE 1 = 1 and m.\"CODIGO\" = :K1");
    EXPECT_EQ(ds.recordCount(), 1);
    EXPECT_EQ(ds.field("CODIGO").asString(), "F6");
}

TEST_F(RecordWriterTest, InsertarPressesTheNavigatorsCancel)
{
    struct Nav : NavigatorButtons {
        Dataset* ds = nullptr;
        QStringList pressed;
        void press(NavButton b) override
        {
            pressed << QString::number(int(b));
            runNavAction(*ds, b);
        }
    } nav;
    QueryDataset ds(company(), "SELECT * FROM MARCAS", "IBCMarcas");
    nav.ds = &ds;
    saveRuleInsertar(ds, &nav);
    ds.open();
    ds.append();
    ds.field("CODIGO").setValue("D4");
    ds.post();
    EXPECT_TRUE(inserted);
    EXPECT_EQ(nav.pressed, QStringList({QString::number(int(NavButton::Cancel))}));
    EXPECT_EQ(ds.field("CODIGO").asString(), "D4");
}

TEST_F(RecordWriterTest, GrabarUpdatesTheRowOfFieldZeroWithTheValuesAsTyped)
{
    ClientDataset ds(company(), "SELECT * FROM MARCAS ORDER BY CODIGO", "TMarcas");
    ds.afterPost = [](Dataset& d) { RecordWriter::Grabar(d); };
    ds.open();
    ds.locate("CODIGO", "B2");
    ds.edit();
    const QString nombre = QString::fromUtf8("O'Neill -- acción /* x */");
    ds.field("NOMBRE").setValue(nombre);
    ds.field("CODIGO").setValue("A1");  // another row's code: the unique index refuses it
    EXPECT_TRUE(ds.post());
    EXPECT_EQ(dialogs->lastText(), "Advertencia al Grabar.  Registro ya Existente.");
    EXPECT_EQ(ds.field("NOMBRE").asString(), "Segunda");  // the dataset shows what is stored
    EXPECT_FALSE(ds.updatesPending());

    ds.edit();
    ds.field("NOMBRE").setValue(nombre);
    EXPECT_TRUE(ds.post());
    EXPECT_EQ(test::scalar(company(), "SELECT NOMBRE FROM MARCAS WHERE CODIGO = 'B2'"), nombre);
    EXPECT_EQ(test::scalar(company(), "SELECT NOMBRE FROM MARCAS WHERE CODIGO = 'A1'"), "Primera");
    EXPECT_EQ(ds.field("NOMBRE").asString(), nombre);

    // the second form finds the row by the table's primary key
    ds.edit();
    ds.field("NOMBRE").setValue("Por llave");
    ds.afterPost = nullptr;
    ds.post();
    EXPECT_TRUE(RecordWriter::Grabar(ds, "marcas"));
    EXPECT_EQ(test::scalar(company(), "SELECT NOMBRE FROM MARCAS WHERE CODIGO = 'B2'"), "Por llave");
}

TEST_F(RecordWriterTest, GrabarReportsARowThatIsGone)
{
    ClientDataset ds(company(), "SELECT * FROM MARCAS ORDER BY CODIGO", "TMarcas");
    ds.open();
    db::Query(company(), "DELETE FROM MARCAS WHERE CODIGO = 'A1'").exec();
    ds.edit();
    ds.field("NOMBRE").setValue("Fantasma");
    ds.post();
    EXPECT_FALSE(RecordWriter::Grabar(ds));
    EXPECT_TRUE(dialogs->lastText().contains("ya no existe"));
    EXPECT_EQ(ds.recordCount(), 1);
}

TEST_F(RecordWriterTest, LockupFindsByBoundValueAndRefusesUnknownNamesBeforeAnySql)
{
    QStringList ran;
    company().setMonitor([&](const QString& sql) { ran << sql; });
    EXPECT_EQ(RecordWriter::Lockup("B2", "marcas", "codigo", "nombre"), "Segunda");
    EXPECT_EQ(RecordWriter::Lockup("X' OR '1'='1", "marcas", "codigo", "nombre"), "");
    EXPECT_EQ(RecordWriter::Lockup("XX", "marcas", "codigo", "nombre"), "");
    ran.clear();
    EXPECT_EQ(RecordWriter::Lockup("   ", "marcas", "codigo", "nombre"), "");
    EXPECT_TRUE(ran.isEmpty());  // a blank value asks nothing

    struct Case {
        const char* table;
        const char* key;
        const char* returned;
        const char* says;
    } cases[] = {
        {"NOEXISTE", "CODIGO", "NOMBRE", "La tabla \"NOEXISTE\" no existe"},
        {"MARCAS", "NOCOLUMNA", "NOMBRE", "La columna \"NOCOLUMNA\" no existe en la tabla MARCAS"},
        {"MARCAS", "CODIGO", "NOMBRE FROM MARCAS --", "no existe"},
        {"MARCAS; DROP TABLE MARCAS", "CODIGO", "NOMBRE", "no existe"},
    };
    for (const Case& c : cases) {
        ran.clear();
        try {
            RecordWriter::Lockup("A1", c.table, c.key, c.returned);
            ADD_FAILURE() << c.table << " " << c.key << " " << c.returned;
        } catch (const db::DbError& e) {
            EXPECT_TRUE(e.text().contains(c.says)) << e.text().toStdString();
        }
        for (const QString& sql : ran) {
            EXPECT_TRUE(sql.contains("RDB$")) << sql.toStdString();  // only the catalogue was read
        }
    }
    EXPECT_EQ(test::scalar(company(), "SELECT COUNT(*) FROM MARCAS"), "2");
    EXPECT_TRUE(RecordWriter::Buscar("A1", "MARCAS", "CODIGO"));
    EXPECT_FALSE(RecordWriter::Buscar("Q1", "MARCAS", "CODIGO"));
}

TEST_F(RecordWriterTest, TheTableIsTheFirstWordAfterFrom)
{
    EXPECT_EQ(RecordWriter::tablaDeConsulta("SELECT k.*, t.nit FROM kardex k, terceros t WHERE 1=1"), "kardex");
    EXPECT_EQ(RecordWriter::tablaDeConsulta("select * from marcas FROM MARCAS m"), "MARCAS");
    EXPECT_EQ(RecordWriter::tablaDeConsulta("MARCAS"), "MARCAS");
    // the statement a new row is shown with, so that the next one is inserted as well
    EXPECT_EQ(RecordWriter::tablaDeConsulta("SELECT * FROM \"CENTROS\" WHERE NRO = :K1"), "CENTROS");
    EXPECT_EQ(RecordWriter::tablaDeConsulta("SELECT * FROM (SELECT 1 FROM X)"), "usuahosp");
}

TEST_F(RecordWriterTest, CampoInsertBuildsTheStatementWithoutRunningIt)
{
    ClientDataset ds(company(), "SELECT * FROM MARCAS", "TMarcas");
    ds.open();
    ds.append();
    ds.field("CODIGO").setValue("E5");
    ds.field("NOMBRE").setValue("Con 'comillas'");
    const SentenciaInsert s = RecordWriter::CampoInsert(ds);
    EXPECT_EQ(s.sql, "INSERT INTO \"MARCAS\" (\"CODIGO\", \"NOMBRE\", \"NOTA\", \"CREADA\") VALUES (:P1, :P2, :P3, :P4)");
    ASSERT_EQ(s.params.size(), 4u);
    EXPECT_EQ(s.params[1].second.asString(), "Con 'comillas'");
    EXPECT_EQ(test::scalar(company(), "SELECT COUNT(*) FROM MARCAS"), "2");
}

}  // namespace
