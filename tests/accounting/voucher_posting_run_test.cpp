// Posting and reversing a voucher from the voucher screen, headless: the checks before the
// transaction with what they do to a run, the question on a future date, the user script
// before posting, and the unit of work that is committed whole or rolled back and reported.

#include <gtest/gtest.h>

#include <algorithm>

#include "accounting/voucher_posting_run.h"
#include "core/lib/lib.h"
#include "core/services/script_events.h"
#include "core/session/global_c.h"
#include "platform/db/query.h"
#include "voucher_fixture.h"

using namespace qor;
using namespace qor::test;
using namespace qor::comprobantes;

namespace {

class VoucherPostingRunTest : public VoucherTest {
protected:
    void SetUp() override
    {
        VoucherTest::SetUp();
        GlobalC().gadmin = true;
        Lib().retryPolicy().pause = std::chrono::milliseconds(1);
    }
    void TearDown() override { scriptEventRunner() = nullptr; }
    // A balanced voucher of cash against a supplier.
    int cuadrado(const QString& numero, const QDate& fecha = QDate(2024, 5, 10), const QString& tipo = "CC")
    {
        const int id = comprobante(numero, fecha, "05", tipo);
        linea(id, 11, "D", 100);
        linea(id, 12, "C", 100);
        return id;
    }
    bool asentado(int movid)
    {
        return uno(QStringLiteral("SELECT COUNT(*) FROM MOVI WHERE FECASENT IS NOT NULL AND MOVID = %1").arg(movid)) == "1";
    }
};

}  // namespace

TEST_F(VoucherPostingRunTest, APostingIsCommittedWithItsBalancesAndAudit)
{
    const int id = cuadrado("1");
    EXPECT_EQ(asentarComprobante(id, false), FinAsiento::Hecho);
    EXPECT_TRUE(asentado(id));
    EXPECT_EQ(uno("SELECT CAST(SUM(TOTDB05) AS INTEGER) FROM SALCUENTAS S JOIN PLANCUENTAS P ON P.PUCID = S.PUCID "
                  "WHERE P.CODIGO = '1105.01'"),
              "100");
    const QStringList audit = auditLines();
    EXPECT_TRUE(std::any_of(audit.begin(), audit.end(),
                            [](const QString& l) { return l.startsWith("Asentar Comprobante No. "); }));
    EXPECT_FALSE(GlobalC().IBCTD.isActive());

    // posting it again is refused and abandons the run; reversing it clears the date
    dialogs->clear();
    EXPECT_EQ(asentarComprobante(id, false), FinAsiento::Abandonar);
    EXPECT_EQ(dialogs->lastText(), "Comprobante YA ASENTADO!!!");
    EXPECT_EQ(asentarComprobante(id, true), FinAsiento::Hecho);
    EXPECT_FALSE(asentado(id));
    EXPECT_EQ(asentarComprobante(id, true), FinAsiento::Abandonar);
    EXPECT_EQ(dialogs->lastText(), "Comprobante YA REVERSADO!!!");
}

TEST_F(VoucherPostingRunTest, RefusalsBeforeTheTransactionStopOrAbandonTheRun)
{
    const int inactiva = comprobante("2");
    linea(inactiva, 16, "D", 100);
    linea(inactiva, 12, "C", 100);
    EXPECT_EQ(asentarComprobante(inactiva, false), FinAsiento::Detener);
    ASSERT_EQ(dialogs->shown().size(), 2u);
    EXPECT_EQ(dialogs->shown().at(0).text, "El Comprobante tiene Cuentas Inactivas. \n1305.01\n No se puede Asentar");
    EXPECT_EQ(dialogs->shown().at(1).text, "El Comprobante tiene Cuentas Inactivas. No se puede Asentar");
    EXPECT_FALSE(asentado(inactiva));

    // a future date declined stops the run; the script answering "N" too, before any transaction
    const int futuro = cuadrado("3", QDate::currentDate().addDays(3));
    GlobalC().ganofis = QString::number(QDate::currentDate().addDays(3).year());
    sql(QStringLiteral("UPDATE MOVI SET PERIODO = '05' WHERE MOVID = %1").arg(futuro));
    dialogs->answerNo();
    EXPECT_EQ(asentarComprobante(futuro, false), FinAsiento::Detener);
    EXPECT_FALSE(asentado(futuro));
    GlobalC().ganofis = "2024";
    const int id = cuadrado("4");
    bool transaccion = true;
    scriptEventRunner() = [&](const QString& evento, const QString& par1, const QString&, const QString&)
        -> std::optional<QString> {
        if (evento != QLatin1String("ASEN_MOVI")) return std::nullopt;
        transaccion = GlobalC().IBCTD.isActive();
        EXPECT_EQ(par1, QString::number(id));
        return QStringLiteral("N");
    };
    EXPECT_EQ(asentarComprobante(id, false), FinAsiento::Detener);
    EXPECT_FALSE(transaccion);
    EXPECT_FALSE(asentado(id));

    // the owner rule, as an information
    scriptEventRunner() = nullptr;
    ajuste("GBLOQDOCXUSUARIO", "S");
    sql(QStringLiteral("UPDATE MOVI SET USUARIO = 'PEDRO' WHERE MOVID = %1").arg(id));
    GlobalC().gadmin = false;
    sql("INSERT INTO USUARIOS (USUID, NOMBRE) VALUES ('2', 'ANA'); INSERT INTO DEUSUARIOS (USUID, CODIGO) VALUES ('2', '527')");
    dialogs->clear();
    EXPECT_EQ(asentarComprobante(id, false), FinAsiento::Abandonar);
    EXPECT_EQ(dialogs->lastText(), "Comprobante no corresponde al usuario.");
}

TEST_F(VoucherPostingRunTest, AFailedCommitOrALockedRowRollsBackAndIsReported)
{
    const int id = cuadrado("5");
    EXPECT_EQ(asentarComprobante(id, false, [](db::Transaction&) { return false; }), FinAsiento::Fallido);
    EXPECT_TRUE(dialogs->lastText().startsWith("Aborta Transaccion.\n\r"));
    EXPECT_FALSE(asentado(id));
    EXPECT_FALSE(GlobalC().IBCTD.isActive());

    // a second workstation holds the voucher's row
    {
        OtraEstacion otra(c(), QStringLiteral("UPDATE MOVI SET OBS = 'OCUPADO' WHERE MOVID = %1").arg(id));
        dialogs->clear();
        EXPECT_EQ(asentarComprobante(id, false), FinAsiento::Fallido);
        // the row is taken before the posting writes anything: the unit of work aborts
        EXPECT_EQ(dialogs->lastText(), "Aborta Transaccion.\n\rEl Comprobante CC 00 5 está bloqueado por otro usuario. "
                                       "No se puede Asentar");
        EXPECT_FALSE(GlobalC().IBCTD.isActive());
    }
    EXPECT_FALSE(asentado(id));
    EXPECT_FALSE(GlobalC().IBCTD.isActive());

    // the same for a reversal; once the row is free the voucher posts and reverses
    ASSERT_EQ(asentarComprobante(id, false), FinAsiento::Hecho);
    {
        OtraEstacion otra(c(), QStringLiteral("UPDATE MOVI SET OBS = 'OCUPADO' WHERE MOVID = %1").arg(id));
        EXPECT_EQ(asentarComprobante(id, true), FinAsiento::Fallido);
        EXPECT_EQ(dialogs->lastText(), "Aborta Transaccion.\n\rEl Comprobante CC 00 5 está bloqueado por otro usuario. "
                                       "No se puede Reversar");
    }
    EXPECT_TRUE(asentado(id));
    EXPECT_EQ(asentarComprobante(id, true), FinAsiento::Hecho);
    EXPECT_FALSE(asentado(id));
}

TEST_F(VoucherPostingRunTest, ImportedAndReviewedVouchersAreNotReversedHere)
{
    const int fv = cuadrado("6", QDate(2024, 5, 10), "FV");
    const int ce = cuadrado("7", QDate(2024, 5, 10), "CE");
    const int revisado = cuadrado("8");
    for (int id : {fv, ce, revisado}) ASSERT_EQ(asentarComprobante(id, false), FinAsiento::Hecho);
    sql(QStringLiteral("UPDATE MOVI SET IMPORTADO = 'S' WHERE MOVID IN (%1, %2)").arg(fv).arg(ce));
    sql(QStringLiteral("UPDATE MOVI SET REVISADO = 'REVISADO' WHERE MOVID = %1").arg(revisado));
    EXPECT_EQ(asentarComprobante(fv, true), FinAsiento::Abandonar);
    EXPECT_EQ(dialogs->lastText(), "Comprobante Importado de Ventas - Facturación. No se puede Reversar!!!");
    EXPECT_EQ(asentarComprobante(ce, true), FinAsiento::Abandonar);
    EXPECT_EQ(dialogs->lastText(), "Comprobante Importado de Otro Módulo. No se puede Reversar!!!");
    // every permission (an administrator) is not enough; the user "ADMIN" is
    EXPECT_EQ(asentarComprobante(revisado, true), FinAsiento::Abandonar);
    EXPECT_EQ(dialogs->lastText(),
              "Comprobante Revisado. No puede revesar el comprobante. Debe Desasignar el Revisado!!!");
    EXPECT_TRUE(asentado(revisado));
    GlobalC().gnomusuario = "ADMIN";
    EXPECT_EQ(asentarComprobante(revisado, true), FinAsiento::Hecho);
    EXPECT_FALSE(asentado(revisado));
}
