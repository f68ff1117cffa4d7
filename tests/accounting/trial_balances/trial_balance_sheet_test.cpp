// The trial balance as a spreadsheet: the title block, one row per statement row from row
// 8, the marks of the balances and the totals of one level.

#include <gtest/gtest.h>

#include "accounting/trial_balances/trial_balance_sheet.h"
#include "accounting/trial_balances/trial_balance_values.h"
#include "platform/data/record_source.h"
#include "platform/spreadsheet/application.h"
#include "support/sheet_rows.h"
#include "trial_balance_fixture.h"

using namespace qor;
using namespace qor::test;

namespace {

class TrialBalanceSheetTest : public TrialBalanceTest {
protected:
    // The sheet of the options; the rows from row 7 on.
    QStringList hoja(const OpcionesBalance& o, bool mostrarNit = false)
    {
        db::Query q(c());
        ejecutar(o, q);
        data::QueryRecordSource filas(q);
        sheet::Worksheet& s = excel.workbooks().add().activeSheet();
        TrialBalanceSheet::llenar(s, filas, VariablesBalance(o, {.digitos = QString::number(o.digitos)}),
                                  TrialBalanceQuery::forma(o), mostrarNit);
        ultima = &s;
        return sheetRows(s).mid(6);
    }
    sheet::Application excel;
    sheet::Worksheet* ultima = nullptr;
};

}  // namespace

TEST_F(TrialBalanceSheetTest, AnEmptyStatementGivesTheTitleBlockAndZeroTotalsInRow8)
{
    OpcionesBalance o = opciones();
    o.ctaIni = o.ctaFin = QStringLiteral("9999");
    EXPECT_EQ(hoja(o), QStringList({"CUENTA|NOMBRE|SALDO ANTERIOR||DEBITO|CREDITO|TOTAL|", "|TOTALES |0||0|0|0|"}));
    const sheet::Worksheet& s = *ultima;
    EXPECT_EQ(s.value({1, 1}).asString(), "EMPRESA DE PRUEBA");
    EXPECT_EQ(s.value({1, 6}).asString(), "FECHA");
    EXPECT_EQ(s.value({1, 7}).asDate(), QDate::currentDate());
    EXPECT_EQ(s.value({2, 1}).asString(), "NIT 900.000.001");
    EXPECT_EQ(s.value({3, 1}).asString(), "BALANCE DE COMPROBACION");
    EXPECT_EQ(s.value({5, 1}).asString(), "PERIODO: ENERO - MARZO DE 2024");
    EXPECT_EQ(s.value({5, 4}).asString(), "SUCURSAL: PRINCIPAL");
    EXPECT_EQ(s.value({6, 1}).asString(), "AREA ADMIN.: TODAS");
    EXPECT_EQ(s.value({6, 4}).asString(), "CENTROS DE COSTOS: TODAS");
    EXPECT_EQ(s.value({8, 3}).type(), db::Value::Type::Double);  // totals are numbers
}

TEST_F(TrialBalanceSheetTest, RowsCarryTheirSignsAndMarks)
{
    OpcionesBalance o = opciones();
    o.ctaIni = QStringLiteral("3");
    o.ctaFin = QStringLiteral("3105.01");
    const QStringList filas = hoja(o);
    EXPECT_EQ(filas.mid(1, 4), QStringList({"3|PATRIMONIO|-1000|C|0|0|-1000|C", "31|CAPITAL|-1000|C|0|0|-1000|C",
                                            "3105|CAPITAL SUSCRITO|-1000|C|0|0|-1000|C",
                                            "3105.01|CAPITAL UNO|-1000|C|0|0|-1000|C"}));
    EXPECT_EQ(filas.last(), "|TOTALES |-1000||0|0|-1000|");  // the auxiliary rows of "Digitos" 16
    EXPECT_EQ(ultima->value({8, 1}), db::Value("3"));         // codes stay text

    o.digitos = 3;  // the level of the layout's vdigit: the two-character rows
    EXPECT_EQ(hoja(o).last(), "|TOTALES |-1000||0|0|-1000|");
}

TEST_F(TrialBalanceSheetTest, DetailByThirdPartyAddsEachAuxiliaryOnce)
{
    OpcionesBalance o = opciones();
    o.conTerceros = true;
    o.ctaIni = QStringLiteral("1305");
    o.ctaFin = QStringLiteral("2205.01");
    const QStringList filas = hoja(o, true);
    EXPECT_TRUE(filas.contains("9001001|CLIENTE UNO|0|D|300|0|300|D"));  // "Mostrar por NIT": the tax NIT
    EXPECT_TRUE(filas.contains("1305.01|CLIENTES NAL|0|D|300|0|300|D"));
    EXPECT_EQ(filas.last(), "|TOTALES|0||500|0|500|");
}
