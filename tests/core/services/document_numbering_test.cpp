#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QSet>
#include <thread>

#include "app/startup/global_objects.h"
#include "core/lib/lib.h"
#include "core/services/document_numbering.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::db;

namespace {

TEST(NumberText, KeepsTheWidthOfTheDigitRun)
{
    struct Case {
        const char* in;
        const char* next;
        const char* prev;
    };
    const std::vector<Case> cases = {
        {"009", "010", "008"},      {"999", "1000", "998"},     {"FV0099", "FV0100", "FV0098"},
        {"ABC", "ABC001", "ABC000"}, {"", "001", "000"},        {"0999", "1000", "0998"},
        {"A-7", "A-8", "A-6"},      {"000", "001", "000"},      {"A0099", "A0100", "A0098"},
        {"000123", "000124", "000122"}, {"X99999999999", "X001", "X000"},  // beyond 32 bits
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DocumentNumbering::Consecutivo(c.in), c.next) << c.in;
        EXPECT_EQ(DocumentNumbering::Consecutivoneg(c.in), c.prev) << c.in;
    }
    EXPECT_EQ(DocumentNumbering::ReversarConsecutivo("000"), "000");
}

class NumberingTest : public test::DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        GlobalC().gsucursal = 1;
    }
    Connection& company() { return DatosCAux().IBCBDActual; }
    QString stored(const QString& tipo, const QString& pref)
    {
        return DocumentNumbering::maxconsecutivo(QStringLiteral("1"), tipo, pref);
    }
};

TEST_F(NumberingTest, ProposalCreatesTheSeriesAndStoresNothing)
{
    EXPECT_EQ(stored("FV", "01"), "");
    EXPECT_EQ(DocumentNumbering::consec("FV", "01"), "001");
    EXPECT_EQ(stored("FV", "01"), "000");
    EXPECT_EQ(DocumentNumbering::consec("FV", "01"), "001");  // twice without posting: the same proposal

    Query(company(), "UPDATE CONSECUTIVO SET CONSECUTIVO = '0999' WHERE CODCOMP = 'FV'").exec();
    EXPECT_EQ(DocumentNumbering::consec("FV", "01"), "1000");
}

TEST_F(NumberingTest, AccountingVouchersShareTheSeriesOfPrefix00WhenAsked)
{
    Query(company(), "INSERT INTO CONSECUTIVO (SUCID, CODCOMP, CODPREFIJO, CONSECUTIVO) VALUES (1, 'NC', '00', '0041')").exec();
    Query(company(), "INSERT INTO CONSECUTIVO (SUCID, CODCOMP, CODPREFIJO, CONSECUTIVO) VALUES (1, 'NC', '05', '0007')").exec();
    GlobalC().gconsxtipo = true;
    GlobalC().gmoduloactivo = "CONTABILIDAD";
    EXPECT_EQ(DocumentNumbering::consec("NC", "05"), "0042");
    GlobalC().gmoduloactivo = "FACTURACION";
    EXPECT_EQ(DocumentNumbering::consec("NC", "05"), "0008");
}

TEST_F(NumberingTest, FinalNumberFollowsThePostingTransaction)
{
    Lib().StartTr(company(), GlobalC().IBCTD);
    EXPECT_EQ(DocumentNumbering::TomarConsecutivo("RC", "01", GlobalC().IBCTD), "001");
    EXPECT_EQ(DocumentNumbering::TomarConsecutivo("RC", "01", GlobalC().IBCTD), "002");
    EXPECT_TRUE(Lib().HacerRollback(GlobalC().IBCTD));
    EXPECT_EQ(stored("RC", "01"), "");  // a rolled-back posting gives its numbers back

    Lib().StartTr(company(), GlobalC().IBCTD);
    EXPECT_EQ(DocumentNumbering::TomarConsecutivo("RC", "01", GlobalC().IBCTD), "001");
    EXPECT_TRUE(Lib().CommitTr(GlobalC().IBCTD, false));
    EXPECT_EQ(stored("RC", "01"), "001");
    EXPECT_EQ(DocumentNumbering::consec("RC", "01"), "002");
}

// Several workstations post documents of one series at once: every committed posting has
// its own number and the numbers leave no gap.
void takeNumbers(const ConnectParams& params, int count, QStringList* taken)
{
    Connection c("PUESTO");
    c.setParams(params);
    c.open();
    c.setAutoCommit(false);
    Transaction tr(c, "TD");
    for (int i = 0; i < count; ++i) {
        tr.start();
        const QString n = DocumentNumbering::takeNumber(c, tr, 1, "FV", "01");
        if (n.isEmpty()) {  // the series stayed locked through every retry: this posting fails
            tr.rollback();
            --i;
            continue;
        }
        Query(c, "INSERT INTO MOVINUMEROS (NUMERO) VALUES (:N)", &tr).bind("N", n).exec();
        tr.commit();
        taken->push_back(n);
    }
}

void expectNoDuplicatesNoGaps(Connection& c, int expected)
{
    Query q(c, "SELECT NUMERO FROM MOVINUMEROS ORDER BY NUMERO");
    q.open();
    ASSERT_EQ(q.recordCount(), expected);
    for (int i = 0; i < expected; ++i, q.next())
        EXPECT_EQ(q.field(0).asString(), QString::number(i + 1).rightJustified(3, '0'));
}

TEST_F(NumberingTest, ConcurrentWorkstationsNeverShareANumber)
{
    Query(company(), "CREATE TABLE MOVINUMEROS (NUMERO VARCHAR(8) NOT NULL PRIMARY KEY)").exec();
    std::vector<QStringList> taken(4);
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w)
        workers.emplace_back(takeNumbers, company().params(), 15, &taken[std::size_t(w)]);
    for (auto& t : workers) t.join();
    expectNoDuplicatesNoGaps(company(), 60);
    EXPECT_EQ(stored("FV", "01"), "060");
}

// Worker process of the test below: takes numbers in the database it is given.
TEST(NumberingWorker, TakesNumbers)
{
    const QString db = qEnvironmentVariable("QOR_NUMERACION_BD");
    if (db.isEmpty()) GTEST_SKIP() << "solo como proceso auxiliar";
    GlobalObjects globals;
    Lib().retryPolicy().pause = std::chrono::milliseconds(20);
    QStringList taken;
    takeNumbers(test::testParams(db), 10, &taken);
}

TEST_F(NumberingTest, ConcurrentProcessesThroughTheServerNeverShareANumber)
{
    if (!test::usingServer()) GTEST_SKIP() << "several processes need a Firebird server";
    Query(company(), "CREATE TABLE MOVINUMEROS (NUMERO VARCHAR(8) NOT NULL PRIMARY KEY)").exec();
    std::vector<std::unique_ptr<QProcess>> procs;
    for (int i = 0; i < 4; ++i) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QOR_NUMERACION_BD", company().params().database);
        p->setProcessEnvironment(env);
        p->start(QCoreApplication::applicationFilePath(), {"--gtest_filter=NumberingWorker.TakesNumbers"});
        procs.push_back(std::move(p));
    }
    for (auto& p : procs) {
        ASSERT_TRUE(p->waitForFinished(120000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardOutput().toStdString();
    }
    expectNoDuplicatesNoGaps(company(), 40);
}

TEST_F(NumberingTest, GeneratorRealignmentAndHealthMaximum)
{
    Query(company(), "CREATE TABLE IMPORTADA (ID INTEGER NOT NULL PRIMARY KEY)").exec();
    Query(company(), "CREATE GENERATOR IMPORTADA_GEN").exec();
    Query(company(), "INSERT INTO IMPORTADA VALUES (41)").exec();
    DocumentNumbering::ActualizaGenerador("IMPORTADA_GEN", "ID", "IMPORTADA");
    EXPECT_EQ(test::scalar(company(), "SELECT GEN_ID(IMPORTADA_GEN, 0) FROM RDB$DATABASE"), "41");
    EXPECT_NO_THROW(DocumentNumbering::ActualizaGenerador("X; DROP TABLE IMPORTADA", "ID", "IMPORTADA"));
    EXPECT_EQ(test::scalar(company(), "SELECT COUNT(*) FROM IMPORTADA"), "1");
}

}  // namespace
