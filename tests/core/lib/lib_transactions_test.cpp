// Units of work with retries, against real lock conflicts between two attachments.

#include <gtest/gtest.h>

#include <QTimer>

#include "core/lib/lib.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::db;

namespace {

class LibTransactionsTest : public test::DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        GlobalC().gnomusuario = "ADMIN";
        GlobalC().gcodsuc = "01";
        test::createCommitLock(company());
        other.setParams(company().params());
        other.open();
        pauses = 0;
        Lib().retryPolicy().afterPause = [this] { ++pauses; };
    }

    Connection& company() { return DatosCAux().IBCBDActual; }

    // The other workstation locks the row until it commits.
    void lockRowFromOtherWorkstation()
    {
        otherTr.setDefaultConnection(&other);
        otherTr.start();
        Query(other, "UPDATE CANDADO SET N = N WHERE ID = 1", &otherTr).exec();
        ASSERT_TRUE(otherTr.isActive());
    }

    // Starts "TD" with a pending change whose commit touches the locked row.
    void startWorkThatTouchesOnCommit()
    {
        Lib().StartTr(company(), GlobalC().IBCTD);
        Query(company(), "SELECT RDB$SET_CONTEXT('USER_TRANSACTION', 'TOCAR', '1') FROM RDB$DATABASE",
              &GlobalC().IBCTD)
            .open();
    }

    Connection other{"OTRA"};
    Transaction otherTr{"OTRA_TR"};
    int pauses = 0;
};

TEST_F(LibTransactionsTest, CommitRetriesARealConflictAndLogsEachAttempt)
{
    lockRowFromOtherWorkstation();
    startWorkThatTouchesOnCommit();
    // the other workstation finishes while this one waits between attempts
    QTimer::singleShot(0, [this] { otherTr.commit(); });

    EXPECT_TRUE(Lib().CommitTr(GlobalC().IBCTD, false));
    EXPECT_FALSE(GlobalC().IBCTD.isActive());
    EXPECT_TRUE(company().autoCommit());
    EXPECT_EQ(pauses, 1);

    const QStringList lines = test::auditLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith("Reintento 1 de commit falló - deadlock")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith(" Suc.: 01"));
    EXPECT_EQ(lines[1], "Commit exitoso después de 2 intento(s) Suc.: 01");
    EXPECT_EQ(test::scalar(company(), "SELECT N FROM CANDADO"), "1");
}

TEST_F(LibTransactionsTest, CommitGivesUpAfterTenConflicts)
{
    lockRowFromOtherWorkstation();
    startWorkThatTouchesOnCommit();

    EXPECT_FALSE(Lib().CommitTr(GlobalC().IBCTD, false));
    EXPECT_EQ(pauses, 10);
    EXPECT_TRUE(GlobalC().IBCTD.isActive());  // left for the caller to roll back

    const QStringList lines = test::auditLines();
    ASSERT_EQ(lines.size(), 10);
    for (int i = 0; i < 9; ++i)
        EXPECT_TRUE(lines[i].startsWith(QStringLiteral("Reintento %1 de commit falló - ").arg(i + 1)));
    EXPECT_TRUE(lines[9].startsWith("Error: No se pudo hacer commit después de 10 intentos - deadlock"));
    EXPECT_TRUE(Lib().HacerRollback(GlobalC().IBCTD));
    EXPECT_FALSE(GlobalC().IBCTD.isActive());
    otherTr.rollback();
}

TEST_F(LibTransactionsTest, CommitWithoutTransactionOrAtOnce)
{
    EXPECT_TRUE(Lib().CommitTr(GlobalC().IBCTD, false));
    Lib().StartTr(company(), GlobalC().IBCTD);
    EXPECT_FALSE(company().autoCommit());
    EXPECT_TRUE(Lib().HasTr(company(), GlobalC().IBCTD));
    Query(company(), "UPDATE CANDADO SET N = 7", &GlobalC().IBCTD).exec();
    EXPECT_TRUE(Lib().CommitTr(GlobalC().IBCTD, true));  // retaining: stays active
    EXPECT_TRUE(GlobalC().IBCTD.isActive());
    EXPECT_TRUE(Lib().CommitTr(GlobalC().IBCTD, false));
    EXPECT_EQ(test::scalar(other, "SELECT N FROM CANDADO"), "7");
    EXPECT_EQ(test::auditLines(),
              QStringList({"Commit: No había transacción activa Suc.: 01",
                           "Commit exitoso después de 1 intento(s) Suc.: 01",
                           "Commit exitoso después de 1 intento(s) Suc.: 01"}));
}

TEST_F(LibTransactionsTest, NonConflictErrorsAreNeverRetried)
{
    Lib().StartTr(company(), GlobalC().IBCTD);
    Query dup(company(), "INSERT INTO CANDADO VALUES (1, 0)", &GlobalC().IBCTD);
    EXPECT_THROW(Lib().ExecSQLConReintentos(dup, 3), DbError);
    EXPECT_EQ(pauses, 0);
    EXPECT_TRUE(GlobalC().IBCTD.isActive());  // a failed statement leaves the unit of work usable
    EXPECT_TRUE(Lib().HacerRollback(GlobalC().IBCTD));
}

TEST_F(LibTransactionsTest, StatementRetriesThenGivesUp)
{
    lockRowFromOtherWorkstation();
    Lib().StartTr(company(), GlobalC().IBCTD);
    Query upd(company(), "UPDATE CANDADO SET N = 9 WHERE ID = 1", &GlobalC().IBCTD);
    EXPECT_FALSE(Lib().ExecSQLConReintentos(upd, 3));
    EXPECT_EQ(pauses, 3);
    EXPECT_FALSE(Lib().ExecSQLConReintentos(upd, 0));
    EXPECT_EQ(pauses, 3);

    QTimer::singleShot(0, [this] { otherTr.commit(); });
    EXPECT_TRUE(Lib().ExecSQLConReintentos(upd, 3));
    EXPECT_EQ(pauses, 4);
    EXPECT_TRUE(Lib().CommitTr(GlobalC().IBCTD, false));
    EXPECT_EQ(test::scalar(other, "SELECT N FROM CANDADO"), "9");
    EXPECT_TRUE(test::auditLines().filter("Reintento").isEmpty());  // statements log nothing
}

TEST_F(LibTransactionsTest, LockConflictTestIsASubstringTest)
{
    for (const char* t : {"deadlock", "DEADLOCKS happen", "concurrently", "update conflicts with concurrent update",
                          "Update Conflict"})
        EXPECT_TRUE(isLockConflictText(t)) << t;
    for (const char* t : {"violation of FOREIGN KEY", "lock time-out on wait transaction", ""})
        EXPECT_FALSE(isLockConflictText(t)) << t;
}

TEST_F(LibTransactionsTest, RollbackNeverRaises)
{
    EXPECT_TRUE(Lib().HacerRollback(GlobalC().IBCTD));  // nothing active
    Lib().StartTr(company(), GlobalC().IBCTD);
    Query(company(), "UPDATE CANDADO SET N = 3", &GlobalC().IBCTD).exec();
    EXPECT_TRUE(Lib().HacerRollback(GlobalC().IBCTD));
    EXPECT_EQ(test::scalar(other, "SELECT N FROM CANDADO"), "0");
    EXPECT_TRUE(company().autoCommit());

    // the attachment is shut down underneath the transaction: the rollback fails quietly
    Lib().StartTr(company(), GlobalC().IBCTD);
    Query(company(), "UPDATE CANDADO SET N = 4", &GlobalC().IBCTD).exec();
    const QString id = test::scalar(company(), "SELECT CURRENT_CONNECTION FROM RDB$DATABASE");
    Query(other, "DELETE FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = :ID").bind("ID", id).exec();
    EXPECT_THROW(Lib().RollbackTr(GlobalC().IBCTD, false), DbError);
    EXPECT_FALSE(Lib().HacerRollback(GlobalC().IBCTD));
    EXPECT_TRUE(test::auditLines().last().startsWith("Inconsistencia en rollback: "));
}

TEST_F(LibTransactionsTest, ExisteCampoBDComparesExactly)
{
    EXPECT_TRUE(Lib().ExisteCampoBD("CANDADO", "N"));
    EXPECT_FALSE(Lib().ExisteCampoBD("candado", "N"));
    EXPECT_FALSE(Lib().ExisteCampoBD("CANDADO", "NO_EXISTE"));
    EXPECT_FALSE(Lib().ExisteCampoBD("RDB$DATABASE", "RDB$DESCRIPTION"));  // system relations do not count
}

}  // namespace
