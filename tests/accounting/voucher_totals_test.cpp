// The totals of an accounting voucher: sums over cents in both ledgers, the exact
// differences, the printed prefix, the balance test after rounding at every magnitude (and
// the posting that rests on it), and the caller's transaction.

#include <gtest/gtest.h>

#include "accounting/api/voucher_posting.h"
#include "accounting/datos_c.h"
#include "core/lib/lib.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "platform/db/transaction.h"
#include "support/db_helpers.h"
#include "support/test_env.h"
#include "voucher_fixture.h"

using namespace qor;
using namespace qor::test;

namespace {

class VoucherTotalsTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(c(), R"(
            UPDATE PREFIJO SET PREIMP = 'CC-' WHERE CODPREFIJO = 'ND';
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (1, '110505.01', 'CAJA');
            INSERT INTO MOVI (MOVID, CODCOMP, CODPREFIJO, NUMERO, FECHA, PERIODO, SUCID, PREIMP)
                VALUES (1, 'CC', 'ND', '1', '2024-01-10', '01', 1, 'X');
        )");
    }
    db::Connection& c() { return DatosCAux().IBCBDActual; }
    void linea(const char* tipo, double local, double niif)
    {
        db::Query q(c(), "INSERT INTO DEMOVI (MOVID, PUCID, TIPOCD, VALORTRA, VALORTRANIIF) VALUES (1, 1, :T, :V, :N)");
        q.bind("T", QString(tipo)).bind("V", local).bind("N", niif).exec();
    }
    double valor(const char* columna)
    {
        db::Query q(c(), QStringLiteral("SELECT %1 FROM MOVI WHERE MOVID = 1").arg(columna));
        return q.open().field(0).asFloat();
    }
    QString uno(const QString& sql) { return scalar(c(), sql); }
};

}  // namespace

TEST_F(VoucherTotalsTest, AVoucherWithoutLinesBalancesAtZero)
{
    EXPECT_TRUE(DatosC().ActualizarDBCR("1"));
    EXPECT_EQ(uno("SELECT TOTDB || '/' || TOTCR || '/' || TOTDBNIIF || '/' || TOTCRNIIF || '/' || DIFERENCIA || '/' || "
                  "DIFERENCIANIIF || '/' || PREIMP FROM MOVI WHERE MOVID = 1"),
              "0.000000000000000/0.000000000000000/0.000000000000000/0.000000000000000/0.000000000000000/"
              "0.000000000000000/00");
}

TEST_F(VoucherTotalsTest, SumsCompareAfterRoundingWhileTheDifferenceStaysExact)
{
    linea("D", 100.004, 50);
    linea("C", 60.001, 20);
    linea("C", 40, 30);
    EXPECT_TRUE(DatosC().ActualizarDBCR("1"));
    EXPECT_DOUBLE_EQ(valor("TOTDB"), 100.004);
    EXPECT_DOUBLE_EQ(valor("TOTCR"), 100.001);
    EXPECT_DOUBLE_EQ(valor("DIFERENCIA"), valor("TOTDB") - valor("TOTCR"));
    EXPECT_NEAR(valor("DIFERENCIA"), 0.003, 1e-9);  // not rounded away
    EXPECT_DOUBLE_EQ(valor("DIFERENCIANIIF"), 0);

    // half a cent apart is a difference once rounded; the NIIF ledger counts as well
    linea("D", 0.005, 0);
    EXPECT_FALSE(DatosC().ActualizarDBCR("1"));
    linea("C", 0.005, 0.01);
    EXPECT_FALSE(DatosC().ActualizarDBCR("1"));  // local balanced, NIIF not
    EXPECT_NEAR(valor("DIFERENCIANIIF"), -0.01, 1e-9);
}

TEST_F(VoucherTotalsTest, ThePrintedPrefixFollowsTheSettingAndTheCallersTransactionHoldsIt)
{
    linea("D", 10, 10);
    GlobalC().gManCodprefimpresion = true;
    db::Transaction tr(c(), "PRUEBA");
    tr.start();
    EXPECT_FALSE(DatosC().ActualizarDBCR("1", &tr));
    {
        db::Query q(c(), "SELECT TOTDB || PREIMP FROM MOVI WHERE MOVID = 1", &tr);
        EXPECT_EQ(q.open().field(0).asString(), "10.00000000000000CC-");
    }
    tr.rollback();
    EXPECT_EQ(uno("SELECT IIF(TOTDB IS NULL, 'S', 'N') || PREIMP FROM MOVI WHERE MOVID = 1"), "SX");  // as it was

    GlobalC().gManCodprefimpresion = false;
    DatosC().ActualizarDBCR("1");
    EXPECT_EQ(uno("SELECT PREIMP FROM MOVI WHERE MOVID = 1"), "00");
}

// The balance test holds for every amount the columns take, from half a cent to 10^17: sums
// rounded to cents compare equal only when they are.
TEST_F(VoucherTotalsTest, TheBalanceTestHoldsFromHalfACentToTenToTheSeventeen)
{
    const struct {
        double debito, credito;
        bool cuadra;
    } casos[] = {
        {0.005, 0, false},
        {0.004, 0, true},
        {1234567890123.125, 1234567890123.12, false},  // an exact half beyond the 15th digit
        {100000000000000.30, 100000000000000.40, false},
        {2e15, 1e15, false},
        {2e15, 2e15, true},
        {1e17, 1e17, true},
        {1e17, 1e17 + 16, false},  // the next double
    };
    for (const auto& k : casos) {
        db::runSqlScript(c(), "DELETE FROM DEMOVI");
        linea("D", k.debito, 0);
        linea("C", k.credito, 0);
        EXPECT_EQ(DatosC().ActualizarDBCR("1"), k.cuadra) << k.debito << " " << k.credito;
    }
}

namespace {

class LargeVoucherPostingTest : public VoucherTest {};

}  // namespace

TEST_F(LargeVoucherPostingTest, ALargeUnbalancedVoucherIsNeverPosted)
{
    const struct {
        double debito, credito;
        bool asienta;
    } casos[] = {
        {2e15, 1e15, false},
        {123456789012345.67, 123456789012345.66, false},
        {1e17, 1e17, true},
    };
    int n = 0;
    for (const auto& k : casos) {
        const int m = comprobante(QString::number(++n));
        linea(m, 11, "D", k.debito);
        linea(m, 12, "C", k.credito);
        dialogs->clear();
        TGlobalC& g = GlobalC();
        Lib().StartTr(c(), g.IBCTD);
        const bool ok = VoucherPosting::Asentar(QString::number(m), true, true);
        if (ok) Lib().CommitTr(g.IBCTD, false);
        else Lib().RollbackTr(g.IBCTD, false);
        EXPECT_EQ(ok, k.asienta) << k.debito;
        if (!k.asienta) EXPECT_EQ(dialogs->texts().at(0), "Documento DESBALANCEADO!!!") << k.debito;
        EXPECT_EQ(uno(QStringLiteral("SELECT IIF(FECASENT IS NULL, 'N', 'S') FROM MOVI WHERE MOVID = %1").arg(m)),
                  k.asienta ? "S" : "N");
    }
}
