// The audit trail of postings tells what happened: the line of a posting is written inside
// the posting's own unit of work (into LOGPENDIENTE of the company database, carried to the
// log's LOGAUDI later), so it exists exactly for a committed posting; a commit's retries
// leave their lines; nothing claims a reconnection that was never made. A posting loop killed
// at random moments, while posting or while carrying its lines, leaves one line per committed
// posting and none for the rest.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <map>

#include "accounting/api/voucher_posting.h"
#include "core/lib/lib.h"
#include "core/services/audit_log.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "platform/db/transaction.h"
#include "voucher_fixture.h"

using namespace qor;
using namespace qor::test;

namespace {

void sesion()
{
    TGlobalC& g = GlobalC();
    g.ganofis = QStringLiteral("2024");
    g.gperiodo = QStringLiteral("05");
    g.gsucursal = 1;
    g.gcodsuc = QStringLiteral("01");
    g.gnomusuario = QStringLiteral("ANA");
    g.gperbloq = QStringLiteral("00");
}

// One balanced voucher numbered with its own MOVID, posted in its unit of work; whether the
// posting committed.
bool asentarUno(db::Connection& c)
{
    TGlobalC& g = GlobalC();
    Lib().StartTr(c, g.IBCTD);
    try {
        db::Query id(c, QStringLiteral("SELECT GEN_ID(MOVID_GEN, 1) FROM RDB$DATABASE"), &g.IBCTD);
        const int movid = id.open().field(0).asInteger();
        db::Query cab(c,
                      QStringLiteral("INSERT INTO MOVI (MOVID, CODCOMP, CODPREFIJO, NUMERO, FECHA, PERIODO, SUCID, AREADID) "
                                     "VALUES (:M, 'CC', '00', :N, '2024-05-10', '05', 1, 1)"),
                      &g.IBCTD);
        cab.bind("M", movid).bind("N", QString::number(movid)).exec();
        db::Query lin(c,
                      QStringLiteral("INSERT INTO DEMOVI (MOVID, PUCID, TIPOCD, VALORTRA, VALORTRANIIF, TERID, CENID, "
                                     "FUENTERECID) VALUES (:M, :P, :T, 100, 100, 5, 1, 1)"),
                      &g.IBCTD);
        lin.bind("M", movid).bind("P", 11).bind("T", "D").exec();
        lin.bind("M", movid).bind("P", 12).bind("T", "C").exec();
        if (VoucherPosting::Asentar(QString::number(movid), true, false) && Lib().CommitTr(g.IBCTD, false))
            return true;
    } catch (const std::exception&) {
    }
    Lib().HacerRollback(g.IBCTD);
    return false;
}

class PostingAuditTrailTest : public VoucherTest {
protected:
    void SetUp() override
    {
        VoucherTest::SetUp();
        GlobalC().gcodsuc = QStringLiteral("01");
        createCommitLock(c());
        otra.setParams(c().params());
        otra.open();
        otraTr.setDefaultConnection(&otra);
    }
    void TearDown() override
    {
        Lib().retryPolicy().afterPause = nullptr;
        if (otraTr.isActive()) otraTr.rollback();
    }

    // The other workstation holds the row the commit touches.
    void bloquear()
    {
        otraTr.start();
        db::Query(otra, "UPDATE CANDADO SET N = N WHERE ID = 1", &otraTr).exec();
    }
    // A balanced voucher posted in the caller's unit, whose commit touches the locked row;
    // whether the commit succeeded (the unit is rolled back otherwise).
    bool asentarConCommitBloqueable(int movid)
    {
        TGlobalC& g = GlobalC();
        Lib().StartTr(c(), g.IBCTD);
        db::Query(c(), "SELECT RDB$SET_CONTEXT('USER_TRANSACTION', 'TOCAR', '1') FROM RDB$DATABASE", &g.IBCTD).open();
        EXPECT_TRUE(VoucherPosting::Asentar(QString::number(movid), true, true));
        if (Lib().CommitTr(g.IBCTD, false)) return true;
        EXPECT_TRUE(Lib().HacerRollback(g.IBCTD));
        return false;
    }
    QStringList lineas() { return auditLines(); }
    // The lines as they stand, nothing carried: those waiting in the company and those in the log.
    QString esperando() { return uno("SELECT COUNT(*) FROM LOGPENDIENTE"); }
    QString enElLog() { return scalar(DatosCAux().IBCBDLog, "SELECT COUNT(*) FROM LOGAUDI"); }

    db::Connection otra{"OTRA"};
    db::Transaction otraTr{"OTRA_TR"};
};

}  // namespace

TEST_F(PostingAuditTrailTest, ThePostingLineGoesWithItsUnitOfWork)
{
    // committed: the posting line and the commit's own line
    const int m1 = comprobante("1");
    linea(m1, 11, "D", 100);
    linea(m1, 12, "C", 100);
    EXPECT_TRUE(asentarConCommitBloqueable(m1));
    EXPECT_EQ(esperando(), "2");  // committed with the posting, waiting in the company
    EXPECT_EQ(enElLog(), "0");
    EXPECT_EQ(lineas(), QStringList({"Asentar Comprobante No. CC 00 1 FEC:10/05/2024 DOP:" +
                                         QDate::currentDate().toString("dd/MM/yyyy") + " MOD: Contabilidad Suc.: 01",
                                     "Commit exitoso después de 1 intento(s) Suc.: 01"}));

    // posted, then rolled back by its caller: no line at all
    const int m2 = comprobante("2");
    linea(m2, 11, "D", 100);
    linea(m2, 12, "C", 100);
    Lib().StartTr(c(), GlobalC().IBCTD);
    EXPECT_TRUE(VoucherPosting::Asentar(QString::number(m2), true, true));
    EXPECT_TRUE(Lib().HacerRollback(GlobalC().IBCTD));
    EXPECT_EQ(esperando(), "0");
    EXPECT_EQ(lineas().size(), 2);
    EXPECT_EQ(uno("SELECT COUNT(*) FROM MOVI WHERE FECASENT IS NOT NULL"), "1");
}

TEST_F(PostingAuditTrailTest, TheLinesAreCarriedToTheLogOnceABatchOfThemWaits)
{
    sesion();
    AuditLog::TrasladarPendientes();  // nothing left counted by earlier work
    // each posting leaves two lines: its own and its commit's
    for (int i = 0; i < 24; ++i) ASSERT_TRUE(asentarUno(c()));
    EXPECT_EQ(esperando(), "48");
    EXPECT_EQ(enElLog(), "0");
    ASSERT_TRUE(asentarUno(c()));
    EXPECT_EQ(esperando(), "0");
    const QStringList l = lineas();
    ASSERT_EQ(l.size(), 50);
    for (int i = 0; i < 50; i += 2) {  // in the order they were written
        EXPECT_TRUE(l[i].startsWith("Asentar Comprobante No. CC 00 ")) << l[i].toStdString();
        EXPECT_TRUE(l[i + 1].startsWith("Commit exitoso después de 1 intento(s)")) << l[i + 1].toStdString();
    }
}

TEST_F(PostingAuditTrailTest, LinesAnotherWorkstationIsCarryingWaitAndLandOnce)
{
    sesion();
    ASSERT_TRUE(asentarUno(c()));
    // the other workstation's carry has taken the lines and not committed yet
    otraTr.start();
    db::Query(otra, "DELETE FROM LOGPENDIENTE", &otraTr).exec();
    EXPECT_EQ(AuditLog::TrasladarPendientes(), 0);
    EXPECT_EQ(enElLog(), "0");
    otraTr.rollback();  // it failed: the lines wait again
    EXPECT_EQ(AuditLog::TrasladarPendientes(), 2);
    EXPECT_EQ(AuditLog::TrasladarPendientes(), 0);
    EXPECT_EQ(esperando(), "0");
    EXPECT_EQ(enElLog(), "2");
}

TEST_F(PostingAuditTrailTest, ACommitThatFailsAfterThePostingLeavesNoPostingLine)
{
    const int m = comprobante("3");
    linea(m, 11, "D", 100);
    linea(m, 12, "C", 100);
    bloquear();
    EXPECT_FALSE(asentarConCommitBloqueable(m));
    EXPECT_EQ(esperando(), "0");

    const QStringList l = lineas();
    ASSERT_EQ(l.size(), 10);
    for (int i = 0; i < 9; ++i) EXPECT_TRUE(l[i].startsWith(QStringLiteral("Reintento %1 de commit falló - ").arg(i + 1)));
    EXPECT_TRUE(l[9].startsWith("Error: No se pudo hacer commit después de 10 intentos - "));
    EXPECT_FALSE(l.join('\n').contains("Asentar Comprobante"));
    EXPECT_FALSE(l.join('\n').contains("Conexión reiniciada"));
    EXPECT_EQ(uno(QStringLiteral("SELECT COALESCE(FECASENT, 'NO') FROM MOVI WHERE MOVID = %1").arg(m)), "NO");
    otraTr.rollback();
}

TEST_F(PostingAuditTrailTest, ALockRetriedThenClearedLeavesItsRetryLine)
{
    const int m = comprobante("4");
    linea(m, 11, "D", 100);
    linea(m, 12, "C", 100);
    bloquear();
    // the other workstation finishes during the first pause
    Lib().retryPolicy().afterPause = [this] {
        if (otraTr.isActive()) otraTr.commit();
    };
    EXPECT_TRUE(asentarConCommitBloqueable(m));

    const QStringList l = lineas();
    ASSERT_EQ(l.size(), 3);
    EXPECT_TRUE(l[0].startsWith("Asentar Comprobante No. CC 00 4 "));
    EXPECT_TRUE(l[1].startsWith("Reintento 1 de commit falló - ")) << l[1].toStdString();
    EXPECT_EQ(l[2], "Commit exitoso después de 2 intento(s) Suc.: 01");
    EXPECT_NE(uno(QStringLiteral("SELECT FECASENT FROM MOVI WHERE MOVID = %1").arg(m)), "");
}

// The child's side of the next test: posts vouchers until it is killed.
class PostingLoop : public DbTest {};

TEST_F(PostingLoop, DISABLED_PostsUntilKilled)
{
    const QString carpeta = qEnvironmentVariable("QOR_BUCLE_ASIENTOS");
    if (carpeta.isEmpty()) GTEST_SKIP();
    TDatosCAux& aux = DatosCAux();
    aux.IBCBDActual.setParams(testParams(carpeta + QStringLiteral("/EMPRESA.FDB")));
    aux.IBCBDActual.open();
    aux.IBCBDLog.setParams(testParams(carpeta + QStringLiteral("/EMPRESA.LOG")));
    aux.IBCBDLog.open();
    AuditLog::ResolverUnidadesInterrumpidas();  // what the last kill left, as the company opening does
    sesion();
    AuditLog::TrasladarPendientes();
    std::printf("listo\n");
    std::fflush(stdout);
    // carrying often, so that kills also fall between the two phases of a carry's commit
    for (int i = 1;; ++i) {
        asentarUno(aux.IBCBDActual);
        if (i % 3 == 0) AuditLog::TrasladarPendientes();
    }
}

TEST_F(PostingAuditTrailTest, KillingAPostingLoopLeavesOneLinePerCommittedPosting)
{
    if (usingServer()) GTEST_SKIP() << "the loop opens the files itself";
    TDatosCAux& aux = DatosCAux();
    const db::ConnectParams empresa = aux.IBCBDActual.params();
    const db::ConnectParams log = aux.IBCBDLog.params();
    otra.close();
    aux.IBCBDActual.close();
    aux.IBCBDLog.close();

    for (int vez = 0; vez < 5; ++vez) {
        QProcess hijo;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QOR_BUCLE_ASIENTOS"), folder.path());
        hijo.setProcessEnvironment(env);
        hijo.start(QCoreApplication::applicationFilePath(),
                   {QStringLiteral("--gtest_filter=PostingLoop.DISABLED_PostsUntilKilled"),
                    QStringLiteral("--gtest_also_run_disabled_tests")});
        ASSERT_TRUE(hijo.waitForStarted());
        QByteArray salida;
        while (!salida.contains("listo")) {
            ASSERT_TRUE(hijo.waitForReadyRead(30000)) << salida.constData() << hijo.readAllStandardError().constData();
            salida += hijo.readAllStandardOutput();
        }
        QThread::msleep(20 + QRandomGenerator::global()->bounded(200));
        hijo.kill();  // SIGKILL
        hijo.waitForFinished();
    }

    aux.IBCBDActual.setParams(empresa);
    aux.IBCBDActual.open();
    aux.IBCBDLog.setParams(log);
    aux.IBCBDLog.open();
    AuditLog::ResolverUnidadesInterrumpidas();  // as the company opening does
    // each line is where the interrupted carries left it, in the log or waiting, and in one only
    std::map<QString, int> lineasPorNumero;
    QStringList antes;
    for (db::Connection* base : {&aux.IBCBDLog, &aux.IBCBDActual}) {
        db::Query l(*base, base == &aux.IBCBDLog ? "SELECT DOCUMENTO FROM LOGAUDI" : "SELECT DOCUMENTO FROM LOGPENDIENTE");
        for (l.open(); !l.eof(); l.next()) antes << l.field(0).asString();
    }
    for (const QString& l : antes + auditLines())
        if (l.startsWith("Asentar Comprobante No. CC 00 ")) ++lineasPorNumero[l.section(' ', 5, 5)];
    db::Query q(c(), QStringLiteral("SELECT NUMERO, IIF(FECASENT IS NULL, 0, 1) FROM MOVI"));
    int asentados = 0;
    for (q.open(); !q.eof(); q.next()) {
        const QString numero = q.field(0).asString().trimmed();
        const int esperadas = q.field(1).asInteger();
        asentados += esperadas;
        EXPECT_EQ(lineasPorNumero[numero], 2 * esperadas) << numero.toStdString();  // before and after the carry
        lineasPorNumero.erase(numero);
    }
    EXPECT_GT(asentados, 0);
    // no line for a voucher the killed loop never committed
    EXPECT_TRUE(lineasPorNumero.empty()) << lineasPorNumero.begin()->first.toStdString();
}
