#include <gtest/gtest.h>

#include "core/lib/lib.h"
#include "core/services/audit_log.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/query.h"
#include "platform/db/transaction.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::db;

namespace {

class AuditLogTest : public test::DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        GlobalC().gnomusuario = "MARIA";
        GlobalC().gterminal = "caja1/10.0.0.7";
        GlobalC().gcodsuc = "02";
    }
};

TEST_F(AuditLogTest, LineCarriesUserTerminalAndBranch)
{
    AuditLog::AddLog("641", "Renumera factura FV 10");
    Query q(DatosCAux().IBCBDLog, "SELECT USUARIO, DOCUMENTO, TERMINAL, FECHACREAC FROM LOGAUDI");
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.field("USUARIO").asString(), "MARIA");
    EXPECT_EQ(q.field("DOCUMENTO").asString(), "Renumera factura FV 10 Suc.: 02");
    EXPECT_EQ(q.field("TERMINAL").asString(), "caja1/10.0.0.7");
    EXPECT_TRUE(q.field("FECHACREAC").asDateTime().isValid());
}

TEST_F(AuditLogTest, TextIsCutTo500ThenLosesItsQuotes)
{
    struct Case {
        QString text;
        QString stored;
    };
    const QString longText(600, QLatin1Char('a'));
    const QString quoted = QStringLiteral("''") + QString(498, QLatin1Char('b'));
    const std::vector<Case> cases = {
        {longText, longText.left(500)},  // the branch suffix goes with the rest
        {quoted, QString(498, QLatin1Char('b'))},
        {QString::fromUtf8("Cliente O'Brien"), QString::fromUtf8("Cliente OBrien Suc.: 02")},
    };
    for (const Case& c : cases) AuditLog::AddLog("000", c.text);
    const QStringList lines = test::auditLines();
    ASSERT_EQ(lines.size(), int(cases.size()));
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(lines[int(i)], cases[i].stored);
}

TEST_F(AuditLogTest, LineStaysWhenThePostingRollsBack)
{
    Lib().StartTr(DatosCAux().IBCBDActual, GlobalC().IBCTD);
    AuditLog::AddLog("000", "Asienta comprobante");
    EXPECT_TRUE(Lib().HacerRollback(GlobalC().IBCTD));
    EXPECT_EQ(test::auditLines(), QStringList{"Asienta comprobante Suc.: 02"});
}

TEST_F(AuditLogTest, ALineOfAUnitWaitsInTheCompanyAndIsCarriedWhole)
{
    Connection& empresa = DatosCAux().IBCBDActual;
    Lib().StartTr(empresa, GlobalC().IBCTD);
    AuditLog::AddLogEnTransaccion("000", "Asienta comprobante", GlobalC().IBCTD);
    ASSERT_TRUE(Lib().CommitTr(GlobalC().IBCTD, false));
    // the line and its commit's, as they wait
    const QString cuando = test::scalar(empresa, "SELECT MIN(FECHACREAC) FROM LOGPENDIENTE");
    EXPECT_EQ(test::scalar(empresa, "SELECT COUNT(*) FROM LOGPENDIENTE"), "2");
    EXPECT_EQ(test::scalar(DatosCAux().IBCBDLog, "SELECT COUNT(*) FROM LOGAUDI"), "0");

    EXPECT_EQ(AuditLog::TrasladarPendientes(), 2);
    EXPECT_EQ(test::scalar(empresa, "SELECT COUNT(*) FROM LOGPENDIENTE"), "0");
    Query q(DatosCAux().IBCBDLog, "SELECT USUARIO, DOCUMENTO, TERMINAL, FECHACREAC FROM LOGAUDI ORDER BY LOGAUDIID");
    q.open();
    ASSERT_EQ(q.recordCount(), 2);
    EXPECT_EQ(q.field("USUARIO").asString(), "MARIA");
    EXPECT_EQ(q.field("DOCUMENTO").asString(), "Asienta comprobante Suc.: 02");
    EXPECT_EQ(q.field("TERMINAL").asString(), "caja1/10.0.0.7");
    EXPECT_EQ(q.field("FECHACREAC").asString(), cuando);  // the time it was written, not carried
    q.next();
    EXPECT_EQ(q.field("DOCUMENTO").asString(), "Commit exitoso después de 1 intento(s) Suc.: 02");
}

TEST_F(AuditLogTest, AUnitCommittedByItselfLeavesNothingBehindButItsWaitingLine)
{
    Connection& empresa = DatosCAux().IBCBDActual;
    EXPECT_FALSE(AuditLog::HayPendientes());
    {
        // a unit of its own, committed and gone without the commit service
        Transaction propia(empresa, "PROPIA");
        propia.start();
        AuditLog::AddLogEnTransaccion("000", "Insertar Venta No. FV 1", propia);
        EXPECT_TRUE(AuditLog::LogEnLaUnidad(propia));
        propia.commit();
        EXPECT_FALSE(AuditLog::LogEnLaUnidad(propia));
    }
    // the idle carry finds it in the table
    EXPECT_TRUE(AuditLog::HayPendientes());
    // a later unit of the commit service is not taken for the one that is gone
    Lib().StartTr(empresa, GlobalC().IBCTD);
    EXPECT_FALSE(AuditLog::LogEnLaUnidad(GlobalC().IBCTD));
    ASSERT_TRUE(Lib().CommitTr(GlobalC().IBCTD, false));
    EXPECT_EQ(AuditLog::TrasladarPendientes(), 1);
    EXPECT_FALSE(AuditLog::HayPendientes());
}

TEST_F(AuditLogTest, NothingIsWrittenWithoutALogDatabase)
{
    DatosCAux().IBCBDLog.close();
    EXPECT_NO_THROW(AuditLog::AddLog("000", "sin log"));
    EXPECT_EQ(AuditLog::AddLogSeg("", "sin log"), "");
}

TEST_F(AuditLogTest, TrackedRunsOpenAndClose)
{
    const QString id = AuditLog::AddLogSeg("", "Cartera Pendiente RepCarPen");
    ASSERT_FALSE(id.isEmpty());
    const QString second = AuditLog::AddLogSeg("", "Otro informe");
    EXPECT_NE(second, id);  // each run gets its own id

    Connection& log = DatosCAux().IBCBDLog;
    Query q(log, "SELECT USUARIO, TERMINAL, FECHACREAC, HORAINI, HORAFIN, DOCUMENTO FROM SEGUIMIENTO "
                 "WHERE SEGUIMIENTOID = :ID");
    q.bind("ID", id).open();
    EXPECT_EQ(q.field("DOCUMENTO").asString(), "Cartera Pendiente RepCarPen Suc.:02");
    EXPECT_EQ(q.field("USUARIO").asString(), "MARIA");
    EXPECT_EQ(q.field("FECHACREAC").asDate(), QDate::currentDate());
    EXPECT_TRUE(QTime::fromString(q.field("HORAINI").asString(), "HH:mm:ss").isValid())
        << q.field("HORAINI").asString().toStdString();
    EXPECT_TRUE(q.field("HORAFIN").isNull());

    EXPECT_EQ(AuditLog::AddLogSeg(id, "ignorado"), id);
    q.open();
    EXPECT_TRUE(QTime::fromString(q.field("HORAFIN").asString(), "HH:mm:ss").isValid());
    EXPECT_EQ(q.field("DOCUMENTO").asString(), "Cartera Pendiente RepCarPen Suc.:02");

    EXPECT_EQ(AuditLog::AddLogSeg("999999", "x"), "999999");  // unknown id: nothing changes
    EXPECT_EQ(test::scalar(log, "SELECT COUNT(*) FROM SEGUIMIENTO WHERE HORAFIN IS NOT NULL"), "1");
}

TEST_F(AuditLogTest, AdministrationLogKeepsTheTextWhole)
{
    AuditLog::AddLogAdmin("CRE", "Crea empresa 'Ñandú' ''");
    Query q(DatosCAux().IBCBDAdmin, "SELECT USUID, OPERACION, DOCUMENTO FROM LOGAUDI");
    q.open();
    EXPECT_EQ(q.field("USUID").asString(), "01");
    EXPECT_EQ(q.field("OPERACION").asString(), "CRE");
    EXPECT_EQ(q.field("DOCUMENTO").asString(), QString::fromUtf8("Crea empresa 'Ñandú' ''"));
}

}  // namespace
