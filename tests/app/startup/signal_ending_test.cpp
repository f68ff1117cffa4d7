// SIGTERM and SIGINT end the program from its event loop: the posting in hand is rolled back,
// the main window closes without asking, no new work starts and the loop ends with 128 + the
// signal. The first test sends the signal to this process; the second to the real
// program started on a demo installation.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <csignal>
#include <unistd.h>

#include "app/menu/global_m.h"
#include "app/startup/signal_ending.h"
#include "core/lib/lib.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/process/termination_signals.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

namespace qor {
namespace {

class SignalEndingTest : public test::DbTest {
protected:
    void SetUp() override { openStandardDatabases(); }
    void TearDown() override
    {
        GlobalM().ganchos.cerrarPrincipal = nullptr;
        SignalEnding::reiniciar();
    }
};

// Runs the event loop with the signal sent from inside it; the loop's result, or -1 when the
// signal did not end it within two seconds.
int loopWithSignal(int senal)
{
    sys::TerminationSignals senales([](int s) { SignalEnding::terminar(s); });
    QTimer::singleShot(0, [senal] { ::kill(::getpid(), senal); });
    QTimer::singleShot(2000, [] { QCoreApplication::exit(-1); });
    return QCoreApplication::exec();
}

TEST_F(SignalEndingTest, ASignalRollsBackTheWorkInHandAndNoNewWorkStarts)
{
    TDatosCAux& aux = DatosCAux();
    TGlobalC& g = GlobalC();
    const db::ConnectParams empresa = aux.IBCBDActual.params();
    // a posting half done: a row written in the posting transaction, not committed
    Lib().StartTr(aux.IBCBDActual, g.IBCTD);
    db::Query(aux.IBCBDActual, "INSERT INTO CENTROS (NRO, DESCRIP) VALUES ('77', 'A MEDIAS')", &g.IBCTD).exec();
    bool cerrada = false;
    GlobalM().ganchos.cerrarPrincipal = [&] {
        // the main window closes (its exit line written) with the posting already undone
        cerrada = true;
        EXPECT_FALSE(g.IBCTD.isActive());
        EXPECT_TRUE(aux.IBCBDLog.isOpen());
        EXPECT_TRUE(g.gsalir);
        ui::dialogs().confirm(QStringLiteral("Salir del Programa"));  // nobody is there to answer
    };

    EXPECT_EQ(loopWithSignal(SIGTERM), 128 + SIGTERM);
    EXPECT_TRUE(cerrada);
    EXPECT_TRUE(SignalEnding::pedido());
    EXPECT_TRUE(dialogs->shown().empty());
    // nothing more is written: whatever still runs below the signal's event finds no transaction
    EXPECT_THROW(db::Query(aux.IBCBDActual, "INSERT INTO CENTROS (NRO, DESCRIP) VALUES ('78', 'DESPUES')").exec(),
                 db::DbError);
    aux.closeAll();

    SignalEnding::reiniciar();
    db::Connection despues(QStringLiteral("DESPUES"));
    despues.setParams(empresa);
    despues.open();
    EXPECT_EQ(test::scalar(despues, "SELECT COUNT(*) FROM CENTROS WHERE NRO = '77'"), "0");

    // Ctrl+C in a terminal ends it the same way
    GlobalM().ganchos.cerrarPrincipal = nullptr;
    EXPECT_EQ(loopWithSignal(SIGINT), 128 + SIGINT);
}

#ifdef QOR_PROGRAM
// The process's CPU time so far, in clock ticks.
qint64 cpuTicks(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QList<QByteArray> campos = f.readAll().split(')').value(1).trimmed().split(' ');
    return campos.value(11).toLongLong() + campos.value(12).toLongLong();  // utime + stime
}

bool holdsFile(qint64 pid, const QString& nombre)
{
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QFileInfo& fd : fds.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
        if (fd.symLinkTarget().endsWith(nombre)) return true;
    return false;
}

TEST(ProgramSignalTest, SigtermWhileTheProgramWaitsForItsUserEndsItWithItsDatabasesClosed)
{
    if (test::usingServer()) GTEST_SKIP() << "the demo installation is embedded";
    test::TempFolder folder;
    // the program makes its demo installation (its engine locks the files it opens: this
    // process touches them only after it ends)
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess instala;
    instala.setWorkingDirectory(folder.path());
    instala.setProcessEnvironment(env);
    instala.setStandardOutputFile(QProcess::nullDevice());
    instala.setStandardErrorFile(QProcess::nullDevice());
    instala.start(QStringLiteral(QOR_PROGRAM), {QStringLiteral("--demo"), QStringLiteral("--salir")});
    ASSERT_TRUE(instala.waitForFinished(120000));
    const QDir dir(folder.path());
    const QStringList rutas = {dir.filePath("ADMIN.FDB"), dir.filePath("Datos QOR/EMPRESAQOR.FDB"),
                               dir.filePath("Datos QOR/EMPRESAQOR.LOG")};

    QProcess qor;
    qor.setWorkingDirectory(folder.path());
    qor.setProcessEnvironment(env);
    qor.setStandardOutputFile(QProcess::nullDevice());  // nobody reads them: a full pipe would stop it
    qor.setStandardErrorFile(QProcess::nullDevice());
    qor.start(QStringLiteral(QOR_PROGRAM), {QStringLiteral("--demo")});
    ASSERT_TRUE(qor.waitForStarted());
    const qint64 pid = qor.processId();

    // a database is open and the program waits for its user: its CPU time stands still
    QElapsedTimer espera;
    espera.start();
    qint64 antes = -2;
    while (espera.elapsed() < 60000) {
        QThread::msleep(300);
        const qint64 ahora = cpuTicks(pid);
        if (holdsFile(pid, "ADMIN.FDB") && ahora == antes) break;
        antes = ahora;
    }
    ASSERT_TRUE(holdsFile(pid, "ADMIN.FDB"));
    ASSERT_EQ(qor.state(), QProcess::Running);

    QElapsedTimer reloj;
    reloj.start();
    ::kill(pid_t(pid), SIGTERM);
    const bool termino = qor.waitForFinished(2000);
    if (!termino) qor.kill();
    ASSERT_TRUE(termino) << "SIGTERM did not end the program";
    EXPECT_LT(reloj.elapsed(), 2000);
    EXPECT_EQ(qor.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(qor.exitCode(), 128 + SIGTERM);

    // the databases open at once, with nobody else on them and nothing left half done
    for (const QString& ruta : rutas) {
        db::Connection c(QStringLiteral("DESPUES"));
        c.setParams(db::ConnectParams(ruta));
        c.open();
        EXPECT_EQ(test::scalar(c, "SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION "
                                  "AND MON$SYSTEM_FLAG = 0"),
                  "0")
            << ruta.toStdString();
        EXPECT_EQ(test::scalar(c, "SELECT COUNT(*) FROM MON$TRANSACTIONS WHERE MON$ATTACHMENT_ID <> CURRENT_CONNECTION"),
                  "0")
            << ruta.toStdString();
    }
}
#endif

}  // namespace
}  // namespace qor
