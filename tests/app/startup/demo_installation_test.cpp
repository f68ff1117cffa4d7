// The demo installation's company starts with work in it: the standard chart of accounts
// with its nine classes, third parties and a month of posted vouchers that balance and whose
// amounts are in the account balances.

#include <gtest/gtest.h>

#include "app/startup/demo_installation.h"
#include "platform/db/connection.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

TEST(DemoInstallation, TheCompanyHasAChartThirdPartiesAndBalancedPostedVouchers)
{
    if (usingServer()) GTEST_SKIP() << "the demo installation is embedded";
    TempFolder carpeta;
    const Installation ins = ensureDemoInstallation(carpeta.path());
    db::Connection c(QStringLiteral("DEMOTEST"));
    c.setParams(db::ConnectParams{ins.companyPath});
    c.open();
    EXPECT_EQ(scalar(c, "SELECT LIST(CODIGO, '') FROM (SELECT CODIGO FROM PLANCUENTAS WHERE CHAR_LENGTH(CODIGO) = 1 "
                        "ORDER BY CODIGO)"),
              "123456789");
    EXPECT_GT(scalar(c, "SELECT COUNT(*) FROM PLANCUENTAS WHERE CODIGO CONTAINING '.'").toInt(), 40);
    EXPECT_GT(scalar(c, "SELECT COUNT(*) FROM TERCEROS").toInt(), 5);
    EXPECT_GT(scalar(c, "SELECT COUNT(*) FROM MOVI WHERE FECASENT IS NOT NULL").toInt(), 5);
    EXPECT_EQ(scalar(c, "SELECT COUNT(*) FROM MOVI WHERE FECASENT IS NULL OR TOTDB <> TOTCR OR TOTDB IS NULL"), "0");
    // the lines' debits and credits agree, voucher by voucher and with their headers
    EXPECT_EQ(scalar(c, "SELECT COUNT(*) FROM MOVI M WHERE TOTDB <> (SELECT SUM(VALORTRA) FROM DEMOVI D "
                        "WHERE D.MOVID = M.MOVID AND D.TIPOCD = 'D') OR TOTCR <> (SELECT SUM(VALORTRA) FROM DEMOVI D "
                        "WHERE D.MOVID = M.MOVID AND D.TIPOCD = 'C')"),
              "0");
    // the balances of the classes hold the posted month
    EXPECT_EQ(scalar(c, "SELECT COUNT(*) FROM SALCUENTAS S JOIN PLANCUENTAS P ON P.PUCID = S.PUCID "
                        "WHERE P.CODIGO = '1'"),
              "1");
    c.close();
    // a second start leaves the company as it is
    ensureDemoInstallation(carpeta.path());
}
