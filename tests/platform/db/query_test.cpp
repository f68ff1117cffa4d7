// The data layer against a real database: types, parameters, auto-commit, errors.

#include <gtest/gtest.h>

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::db;

namespace {

class QueryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        conn.setParams(test::testParams(folder.file("q.fdb")));
        conn.create();
        runSqlScript(conn, R"(
            CREATE TABLE T (
              ID INTEGER NOT NULL PRIMARY KEY,
              NOMBRE VARCHAR(40),
              CODIGO CHAR(4),
              VALOR NUMERIC(15,2),
              TASA DOUBLE PRECISION,
              FECHA DATE,
              HORA TIME,
              MOMENTO TIMESTAMP,
              NOTA BLOB SUB_TYPE TEXT,
              DATOS BLOB SUB_TYPE BINARY,
              CANT BIGINT
            );
            CREATE UNIQUE INDEX IDXT_NOMBRE ON T (NOMBRE);
            CREATE GENERATOR T_GEN;
        )");
    }
    test::TempFolder folder;
    Connection conn{"TEST"};
};

TEST_F(QueryTest, RoundTripsEveryTypeWithAccentsInWin1252)
{
    const QString nota = QString::fromUtf8("Ñandú, acción y pingüino ") + QString(40000, QLatin1Char('x'));
    QByteArray bytes;
    for (int i = 0; i < 70000; ++i) bytes.append(char(i % 256));
    Query ins(conn, "INSERT INTO T (ID, NOMBRE, CODIGO, VALOR, TASA, FECHA, HORA, MOMENTO, NOTA, DATOS, CANT) "
                    "VALUES (:ID, :NOMBRE, :CODIGO, :VALOR, :TASA, :FECHA, :HORA, :MOMENTO, :NOTA, :DATOS, :CANT)");
    ins.bind("ID", 1)
        .bind("NOMBRE", QString::fromUtf8("José O'Brien -- /* año */"))
        .bind("CODIGO", "AB")
        .bind("VALOR", 1234.565)
        .bind("TASA", 0.1 + 0.2)
        .bind("FECHA", QDate(2026, 12, 17))
        .bind("HORA", QTime(13, 45, 7))
        .bind("MOMENTO", QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)))
        .bind("NOTA", nota)
        .bind("DATOS", bytes)
        .bind("CANT", Value(qint64(9007199254740993LL)));
    EXPECT_EQ(ins.exec(), 1);

    Query q(conn, "SELECT * FROM T WHERE ID = :ID");
    q.bind("id", 1).open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.field("NOMBRE").asString(), QString::fromUtf8("José O'Brien -- /* año */"));
    EXPECT_EQ(q.field("codigo").asString(), "AB");  // fixed text comes trimmed
    EXPECT_EQ(q.field("VALOR").type(), Value::Type::Numeric);
    EXPECT_EQ(q.field("VALOR").asNumeric().toString(), "1234.57");  // the engine rounds half away
    EXPECT_DOUBLE_EQ(q.field("TASA").asFloat(), 0.1 + 0.2);
    EXPECT_EQ(q.field("FECHA").asDate(), QDate(2026, 12, 17));
    EXPECT_EQ(q.field("HORA").asTime(), QTime(13, 45, 7));
    EXPECT_EQ(q.field("MOMENTO").asDateTime(), QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)));
    EXPECT_EQ(q.field("NOTA").asString(), nota);
    EXPECT_EQ(q.field("DATOS").asBytes(), bytes);
    EXPECT_EQ(q.field("CANT").asLargeInt(), 9007199254740993LL);

    // the stored bytes are WIN1252: one byte per accented letter
    Query len(conn, "SELECT OCTET_LENGTH(NOMBRE), CHAR_LENGTH(NOMBRE) FROM T");
    len.open();
    EXPECT_EQ(len.field(0).asInteger(), len.field(1).asInteger());
}

TEST_F(QueryTest, NullsReadLeniently)
{
    Query(conn, "INSERT INTO T (ID) VALUES (1)").exec();
    Query q(conn, "SELECT NOMBRE, VALOR, FECHA, NOTA FROM T");
    q.open();
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(q.field(i).isNull());
    EXPECT_EQ(q.field("NOMBRE").asString(), "");
    EXPECT_EQ(q.field("VALOR").asFloat(), 0.0);
    EXPECT_FALSE(q.field("FECHA").asDate().isValid());

    Query upd(conn, "UPDATE T SET NOMBRE = :N WHERE ID = 1");
    upd.bind("N", Value());
    upd.exec();
    q.open();
    EXPECT_TRUE(q.field("NOMBRE").isNull());
}

TEST_F(QueryTest, ValuesAreBoundNeverSpliced)
{
    Query(conn, "INSERT INTO T (ID, NOMBRE) VALUES (1, 'uno')").exec();
    Query q(conn, "SELECT COUNT(*) FROM T WHERE NOMBRE = :N");
    q.bind("N", "x' OR '1'='1").open();
    EXPECT_EQ(q.field(0).asInteger(), 0);
}

TEST_F(QueryTest, CursorWalksRowsAndStreams)
{
    for (int i = 1; i <= 5; ++i) Query(conn, "INSERT INTO T (ID) VALUES (:I)").bind("I", i).exec();
    Query q(conn, "SELECT ID FROM T ORDER BY ID");
    q.open();
    EXPECT_EQ(q.recordCount(), 5);
    int sum = 0;
    for (q.first(); !q.eof(); q.next()) sum += q.field("ID").asInteger();
    EXPECT_EQ(sum, 15);
    q.last();
    EXPECT_EQ(q.field(0).asInteger(), 5);
    q.prior();
    EXPECT_EQ(q.field(0).asInteger(), 4);
    EXPECT_TRUE(q.field(0) == Value(4));

    int seen = 0;
    q.forEach([&](const Row& r) { return ++seen < 3; });
    EXPECT_EQ(seen, 3);
}

TEST_F(QueryTest, ReturningAndRowsAffected)
{
    Query ins(conn, "INSERT INTO T (ID, NOMBRE) VALUES (GEN_ID(T_GEN, 1), :N) RETURNING ID");
    ins.bind("N", "a").exec();
    EXPECT_EQ(ins.field("ID").asInteger(), 1);
    Query(conn, "INSERT INTO T (ID) VALUES (2)").exec();
    Query upd(conn, "UPDATE T SET TASA = 1");
    EXPECT_EQ(upd.exec(), 2);
    EXPECT_EQ(upd.rowsAffected(), 2);
}

TEST_F(QueryTest, ErrorsCarryFirebirdTextAndCodes)
{
    Query(conn, "INSERT INTO T (ID, NOMBRE) VALUES (1, 'a')").exec();
    try {
        Query(conn, "INSERT INTO T (ID, NOMBRE) VALUES (2, 'a')").exec();
        FAIL() << "duplicate accepted";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.contains("IDXT_NOMBRE")) << e.text().toStdString();
        EXPECT_TRUE(e.contains("attempt to store duplicate value")) << e.text().toStdString();
        EXPECT_EQ(e.sqlcode(), -803);
        EXPECT_NE(e.gdscode(), 0);
        EXPECT_FALSE(e.isLockConflict());
    }
    try {
        Query(conn, "INSERT INTO T (ID) VALUES (1)").exec();
        FAIL();
    } catch (const DbError& e) {
        EXPECT_TRUE(e.contains("violation of PRIMARY or UNIQUE KEY constraint"));
    }
    EXPECT_THROW(Query(conn, "SELEC 1").exec(), DbError);
    Query q(conn, "SELECT 1 FROM T WHERE ID = :ID");
    EXPECT_THROW(q.param("OTRO"), DbError);
    EXPECT_THROW(Query(conn, "").exec(), DbError);
    q.open();
    EXPECT_THROW(q.field("NOEXISTE"), DbError);
}

TEST_F(QueryTest, AutoCommitOutsideAUnitOfWorkOnly)
{
    Connection other("OTRA");
    other.setParams(conn.params());
    other.open();
    auto countFromOther = [&] {
        Query q(other, "SELECT COUNT(*) FROM T");
        q.open();
        return q.field(0).asInteger();
    };

    Query(conn, "INSERT INTO T (ID) VALUES (1)").exec();
    EXPECT_EQ(countFromOther(), 1);  // committed at once

    Transaction tr(conn, "TD");
    conn.setAutoCommit(false);
    tr.start();
    Query(conn, "INSERT INTO T (ID) VALUES (2)", &tr).exec();
    EXPECT_EQ(countFromOther(), 1);  // inside the unit of work: not yet visible
    tr.rollback();
    conn.setAutoCommit(true);
    EXPECT_EQ(countFromOther(), 1);

    // the work transaction of the connection is used when none is given
    conn.setWorkTransaction(&tr);
    conn.setAutoCommit(false);
    tr.start();
    Query(conn, "INSERT INTO T (ID) VALUES (3)").exec();
    EXPECT_TRUE(tr.isActive());
    tr.commit();
    conn.setAutoCommit(true);
    EXPECT_EQ(countFromOther(), 2);
}

TEST_F(QueryTest, EngineVersionAndStatementCacheSurviveDdl)
{
    EXPECT_TRUE(conn.engineVersion().startsWith("3.") || conn.engineVersion().startsWith("4.") ||
                conn.engineVersion().startsWith("5."));
    Query q(conn, "SELECT COUNT(*) FROM T");
    q.open();
    runSqlScript(conn, "ALTER TABLE T ADD EXTRA INTEGER; UPDATE T SET EXTRA = 1;");
    q.open();
    EXPECT_EQ(q.field(0).asInteger(), 0);
    Query(conn, "INSERT INTO T (ID, EXTRA) VALUES (1, 7)").exec();
    Query r(conn, "SELECT EXTRA FROM T");
    EXPECT_EQ(r.open().field(0).asInteger(), 7);
}

TEST(SqlScript, SplitsOnTerminatorsAndSetTerm)
{
    const auto s = splitSqlScript(R"(
        -- a comment; with a semicolon
        CREATE TABLE A (X INTEGER);
        INSERT INTO A VALUES (1); /* another; comment */
        SET TERM ^ ;
        CREATE TRIGGER TA FOR A BEFORE INSERT AS BEGIN NEW.X = 1; END^
        SET TERM ; ^
        INSERT INTO A VALUES (';');
    )");
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0].sql, "CREATE TABLE A (X INTEGER)");
    EXPECT_EQ(s[1].sql, "INSERT INTO A VALUES (1)");
    EXPECT_TRUE(s[2].sql.startsWith("CREATE TRIGGER TA"));
    EXPECT_TRUE(s[2].sql.endsWith("END"));
    EXPECT_EQ(s[3].sql, "INSERT INTO A VALUES (';')");
    EXPECT_EQ(s[0].line, 3);
}

}  // namespace
