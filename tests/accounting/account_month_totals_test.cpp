// The month totals of an account as the balance viewer shows them (opening period "00"
// and closing period "13" apart from January and December, a major account with the
// accounts below it, one branch or all) and the period totals of its export.

#include <gtest/gtest.h>

#include "accounting/account_month_totals.h"
#include "accounting/datos_c.h"
#include "core/session/datos_c_aux.h"
#include "platform/data/dataset.h"
#include "platform/db/sql_script.h"
#include "support/test_env.h"

using namespace qor;

namespace {

class AccountMonthTotalsTest : public test::DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(DatosCAux().IBCBDActual, R"(
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (20, '1105', 'CAJA');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (21, '110505', 'CAJA GENERAL');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (22, '110505.01', 'Caja uno');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (23, '110505.02', 'Caja dos');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (24, '110510', 'CAJA MENOR');
            INSERT INTO MOVI (MOVID, NUMERO, FECHA, PERIODO, FECASENT, SUCID) VALUES (1, '1', '2024-01-01', '00', '2024-01-01', 1);
            INSERT INTO MOVI (MOVID, NUMERO, FECHA, PERIODO, FECASENT, SUCID) VALUES (2, '2', '2024-01-31 17:00', '01', '2024-02-01', 1);
            INSERT INTO MOVI (MOVID, NUMERO, FECHA, PERIODO, FECASENT, SUCID) VALUES (3, '3', '2024-02-29', '02', '2024-03-01', 2);
            INSERT INTO MOVI (MOVID, NUMERO, FECHA, PERIODO, FECASENT, SUCID) VALUES (4, '4', '2024-12-20', '12', '2024-12-20', 1);
            INSERT INTO MOVI (MOVID, NUMERO, FECHA, PERIODO, FECASENT, SUCID) VALUES (5, '5', '2024-12-31', '13', '2024-12-31', 1);
            INSERT INTO MOVI (MOVID, NUMERO, FECHA, PERIODO, SUCID) VALUES (6, '6', '2024-05-05', '05', 1);
            INSERT INTO DEMOVI (DMVID, MOVID, PUCID, TIPOCD, VALORTRA) VALUES (1, 1, 22, 'D', 1000);
            INSERT INTO DEMOVI (DMVID, MOVID, PUCID, TIPOCD, VALORTRA) VALUES (2, 2, 22, 'C', 100);
            INSERT INTO DEMOVI (DMVID, MOVID, PUCID, TIPOCD, VALORTRA) VALUES (3, 3, 23, 'D', 40);
            INSERT INTO DEMOVI (DMVID, MOVID, PUCID, TIPOCD, VALORTRA) VALUES (4, 4, 22, 'D', 7);
            INSERT INTO DEMOVI (DMVID, MOVID, PUCID, TIPOCD, VALORTRA) VALUES (5, 5, 22, 'C', 907);
            INSERT INTO DEMOVI (DMVID, MOVID, PUCID, TIPOCD, VALORTRA) VALUES (6, 6, 22, 'D', 5000);
            INSERT INTO DEMOVI (DMVID, MOVID, PUCID, TIPOCD, VALORTRA) VALUES (7, 5, 24, 'D', 3);
        )");
    }
    // "debits/credits/balance" of a period of the open totals.
    static QString periodo(data::Dataset& ds, int p)
    {
        const QString s = QStringLiteral("%1").arg(p, 2, 10, QLatin1Char('0'));
        return QStringLiteral("%1/%2/%3").arg(ds.field("TOTDB" + s).asFloat()).arg(ds.field("TOTCR" + s).asFloat())
            .arg(ds.field("SALDO" + s).asFloat());
    }
    data::Dataset& suc = DatosC().QSalCtaSuc;
    data::Dataset& tot = DatosC().QSalCtaTot;
};

}  // namespace

TEST_F(AccountMonthTotalsTest, OpeningAndClosingPeriodsStandApartFromJanuaryAndDecember)
{
    db::Connection& c = DatosCAux().IBCBDActual;
    abrirTotalesMes(tot, c, {.pucid = 22, .codigo = "110505.01"}, 2024);
    ASSERT_EQ(tot.recordCount(), 1);
    EXPECT_EQ(tot.field("CODIGO").asString(), "110505.01");
    EXPECT_EQ(periodo(tot, 0), "1000/0/1000");  // the opening, dated in January
    EXPECT_EQ(periodo(tot, 1), "0/100/900");    // late on 31 January still counts in January
    EXPECT_EQ(periodo(tot, 5), "0/0/900");      // an unposted voucher counts nowhere
    EXPECT_EQ(periodo(tot, 12), "7/0/907");
    EXPECT_EQ(periodo(tot, 13), "0/907/0");     // the closing, also dated in December
    EXPECT_EQ(periodo(tot, 11), "0/0/900");
    EXPECT_EQ(tot.field("TOTDB00").displayText(), "1,000.00");

    // a major account takes every account below it; an auxiliary only itself
    abrirTotalesMes(tot, c, {.pucid = 20, .codigo = "1105"}, 2024);
    EXPECT_EQ(periodo(tot, 2), "40/0/940");
    EXPECT_EQ(periodo(tot, 13), "3/907/43");
    abrirTotalesMes(suc, c, {.pucid = 20, .codigo = "1105", .sucursal = 1}, 2024);
    EXPECT_EQ(periodo(suc, 2), "0/0/900");  // the February voucher is of branch 2
    abrirTotalesMes(tot, c, {.pucid = 23, .codigo = "110505.02"}, 2024);
    EXPECT_EQ(periodo(tot, 13), "0/0/40");
    abrirTotalesMes(tot, c, {.pucid = 24, .codigo = "110510"}, 2025);  // nothing from that year on
    EXPECT_EQ(periodo(tot, 13), "0/0/0");
}

TEST_F(AccountMonthTotalsTest, TheExportHasFourteenPeriodsWithTheRunningBalance)
{
    db::Connection& c = DatosCAux().IBCBDActual;
    data::MemTable t;
    llenarTotalesPorPeriodo(t, c, "1105", std::nullopt);
    ASSERT_EQ(t.recordCount(), 14);
    QStringList filas;
    for (t.first(); !t.eof(); t.next())
        filas << QStringLiteral("%1|%2|%3|%4").arg(t.field("PERIODO").asString(), t.field("DEBITOS").asString(),
                                                  t.field("CREDITOS").asString(), t.field("SALDO").asString());
    EXPECT_EQ(filas.at(0), "00-Inicial|1000||1000");
    EXPECT_EQ(filas.at(1), "01-Enero||100|900");
    EXPECT_EQ(filas.at(2), "02-Febrero|40||940");
    EXPECT_EQ(filas.at(12), "12-Diciembre|7||947");
    EXPECT_EQ(filas.at(13), "13-Cierres|3|907|43");
    llenarTotalesPorPeriodo(t, c, "1105", 1);
    t.moveTo(2);
    EXPECT_EQ(t.field("DEBITOS").asString(), "");  // branch 2's voucher is left out

    llenarTotalesPorPeriodo(t, c, "2", std::nullopt);  // no posted vouchers: empty sums
    ASSERT_EQ(t.recordCount(), 14);
    t.last();
    EXPECT_EQ(t.field("PERIODO").asString(), "13-Cierres");
    EXPECT_TRUE(t.field("SALDO").isNull());
}
