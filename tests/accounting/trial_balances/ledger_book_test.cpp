// The general ledger and balances book: the balance before the period, the period's
// movement, levels, areas and branches, the totals over the auxiliary accounts and the
// spreadsheet.

#include <gtest/gtest.h>

#include "accounting/trial_balances/ledger_book_query.h"
#include "accounting/trial_balances/ledger_book_sheet.h"
#include "accounting/trial_balances/ledger_book_values.h"
#include "platform/data/record_source.h"
#include "platform/spreadsheet/application.h"
#include "support/sheet_rows.h"
#include "trial_balance_fixture.h"

using namespace qor;
using namespace qor::test;

namespace {

class LedgerBookTest : public TrialBalanceTest {
protected:
    static OpcionesMayor mayor(int periodo)
    {
        OpcionesMayor o;
        o.periodo = periodo;
        return o;
    }
    void abrir(const SentenciaMayor& s, db::Query& q)
    {
        q.setSql(s.sql);
        for (const auto& [n, v] : s.parametros) q.bind(n, v);
        q.open();
    }
    // "codigo|saldoant|totaldb|totalcr|nuevosaldo" per row
    QStringList filas(const OpcionesMayor& o)
    {
        db::Query q(c());
        abrir(LedgerBookQuery::principal(o), q);
        QStringList l;
        for (q.first(); !q.eof(); q.next()) {
            QStringList f{q.field("CODIGO").asString()};
            for (const char* n : {"SALDOANT", "TOTALDB", "TOTALCR", "NUEVOSALDO"}) f << QString::number(q.field(n).asFloat());
            l << f.join('|');
        }
        return l;
    }
};

}  // namespace

TEST_F(LedgerBookTest, PreviousBalanceAndTheMovementOfThePeriod)
{
    EXPECT_EQ(filas(mayor(0)), QStringList({"1|0|1000|0|1000", "11|0|1000|0|1000", "1105|0|1000|0|1000",
                                            "3|0|0|1000|-1000", "31|0|0|1000|-1000", "3105|0|0|1000|-1000"}));
    const QStringList marzo = filas(mayor(3));  // every branch; the unposted voucher nowhere
    EXPECT_EQ(marzo.mid(0, 6), QStringList({"1|1350|380|80|1650", "11|1350|70|80|1340", "1105|1050|70|10|1110",
                                            "1110|300|0|0|300", "1120|0|0|70|-70", "13|0|310|0|310"}));
    EXPECT_TRUE(marzo.contains("4135|-550|0|300|-850"));
    const QStringList cierre = filas(mayor(13));
    EXPECT_TRUE(cierre.contains("4135|-850|800|0|-50"));
    EXPECT_TRUE(cierre.contains("3105|-1000|0|800|-1800"));

    OpcionesMayor o = mayor(3);
    o.digitos = 2;
    o.ctaIni = "1105";
    o.ctaFin = "1105ZZ";  // one account: the chart rows of the range, the lines below it
    EXPECT_TRUE(filas(o).isEmpty());
    o.digitos = 4;
    EXPECT_EQ(filas(o), QStringList({"1105|1050|70|10|1110"}));
}

TEST_F(LedgerBookTest, ZeroAccountsBranchesAndAreas)
{
    db::runSqlScript(c(), R"(
        INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (500, '5', 'GASTOS');
        INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (501, '51', 'OPERACIONALES');
        INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (502, '5105', 'PERSONAL');
        INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (51, '5105.01', 'SUELDOS');
        INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (503, '5110', 'HONORARIOS');
        INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (52, '5110.01', 'ASESORIAS');
    )");
    comprobante(QDate(2024, 4, 2), "04", {{51, "D", 100, 5, 1, 1}, {52, "D", -100, 5, 1, 2}});
    const QStringList abril = filas(mayor(4));
    EXPECT_TRUE(abril.contains("5105|0|100|0|100"));
    EXPECT_TRUE(abril.contains("5110|0|-100|0|-100"));
    EXPECT_FALSE(abril.join(',').contains(",51|"));  // its sums are all zero

    OpcionesMayor o = mayor(4);
    o.ctaIni = "5";
    o.ctaFin = "5ZZ";
    o.areas = true;
    o.areaIni = o.areaFin = "02";
    EXPECT_TRUE(filas(o).isEmpty());  // the voucher's area ("00") decides for all its lines
    o.areaPorLinea = true;            // each line its own area
    EXPECT_EQ(filas(o), QStringList({"5|0|-100|0|-100", "51|0|-100|0|-100", "5110|0|-100|0|-100"}));

    o = mayor(2);
    o.sucursales = true;
    o.sucIni = o.sucFin = "02";
    EXPECT_EQ(filas(o).mid(0, 3), QStringList({"1|0|50|0|50", "11|0|50|0|50", "1105|0|50|0|50"}));
    VariablesMayor v(o, {}, 2024);
    EXPECT_EQ(v.sucursal(), "NORTE");
    EXPECT_EQ(VariablesMayor(mayor(2), {}, 2024).sucursal(), "TODAS");
    EXPECT_EQ(v.periodo(), "FEBRERO DE 2024");
}

TEST_F(LedgerBookTest, TotalsCoverEveryAuxiliaryOfTheRanges)
{
    OpcionesMayor o = mayor(3);
    o.detalle = true;
    db::Query t(c());
    abrir(LedgerBookQuery::totales(o), t);
    VariablesMayor v(o, {.sinMayores = true}, 2024);
    data::QueryRecordSource fila(t);
    v.leerTotales(fila);
    EXPECT_EQ(v.valor("vsalant", nullptr)->asFloat(), 0);
    EXPECT_EQ(v.valor("vtotaldebitos", nullptr)->asFloat(), 380 + 0);
    EXPECT_EQ(v.valor("vtotalcreditos", nullptr)->asFloat(), 380);
    EXPECT_EQ(v.valor("vtotaldbsalant", nullptr)->asFloat(), 1000 + 500 + 200 + 50);
    EXPECT_EQ(v.valor("vmayores", nullptr)->asString(), "N");
    EXPECT_FALSE(VariablesMayor(mayor(3), {}, 2024).valor("vtotaldbsalant", nullptr).has_value());
}

TEST_F(LedgerBookTest, TheSheetPrintsTheChosenLevelAndTotalsTheClasses)
{
    OpcionesMayor o = mayor(3);
    db::Query q(c());
    abrir(LedgerBookQuery::principal(o), q);
    data::QueryRecordSource filas(q);
    sheet::Application excel;
    sheet::Worksheet& hoja = excel.workbooks().add().activeSheet();
    LedgerBookSheet::llenar(hoja, filas, VariablesMayor(o, {.libroOficial = true, .sinMayores = true}, 2024));
    const QStringList l = sheetRows(hoja);
    EXPECT_EQ(l[0].section('|', 0, 0), "EMPRESA DE PRUEBA");  // "Libro Oficial" keeps the company
    EXPECT_EQ(l[2].section('|', 0, 0), "MAYOR Y BALANCES");
    EXPECT_EQ(l[4].section('|', 0, 0), "PERIODO: MARZO DE 2024");
    EXPECT_EQ(l[6], "CUENTA|NOMBRE|SALDO ANT.|DEBITO|CREDITO|TOTAL|");
    EXPECT_EQ(l[7], "1105|CAJA|1050|70|10|1110|D");
    EXPECT_TRUE(l.contains("1120|AHORROS|0|0|70|70|C"));  // absolute amounts, the mark on the new balance
    for (const QString& f : l.mid(7, l.size() - 8)) EXPECT_EQ(f.section('|', 0, 0).size(), 4) << f.toStdString();
    // the class rows 1 to 4, signed
    EXPECT_EQ(l.last(), "|TOTALES|0|380|380|0|");
}
