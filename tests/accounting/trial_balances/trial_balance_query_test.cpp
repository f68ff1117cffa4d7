// The statement of the trial balance over a small company: the windows of periods and
// dates, the levels of "Digitos", branches, areas, the nature filter, the detail by third
// party and by cost centre, and the checks of the filters.

#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "accounting/trial_balances/trial_balance_values.h"
#include "platform/data/record_source.h"
#include "trial_balance_fixture.h"

using namespace qor;
using namespace qor::test;

namespace {

// The auxiliary rows of the statement (codes with a point).
QStringList auxiliares(const QStringList& filas)
{
    QStringList l;
    for (const QString& f : filas)
        if (f.section('|', 0, 0).contains('.')) l << f;
    return l;
}

}  // namespace

TEST_F(TrialBalanceTest, PeriodWindowsTakeTheOpeningAndClosingPeriodsApart)
{
    OpcionesBalance o = opciones();
    o.periodoIni = o.periodoFin = 0;  // INICIAL to INICIAL: the opening vouchers are the movement
    EXPECT_EQ(auxiliares(filas(o)), QStringList({"1105.01|0|1000|0|1000", "3105.01|0|0|1000|-1000"}));

    o.periodoIni = 1;  // from ENERO: the opening is exactly period "00", left out of the movement
    o.periodoFin = 3;
    EXPECT_EQ(auxiliares(filas(o)),
              QStringList({"1105.01|1000|70|10|1060", "1110.01|0|500|200|300", "1120.01|0|0|70|-70",
                           "1305.01|0|310|0|310", "2205.01|0|200|0|200", "3105.01|-1000|0|0|-1000",
                           "4135.01|0|0|800|-800"}));

    o.periodoIni = o.periodoFin = 13;  // CIERRE: the opening is the year but "13", the movement the closing
    EXPECT_EQ(auxiliares(filas(o)),
              QStringList({"1105.01|1060|0|0|1060", "1110.01|300|0|0|300", "1120.01|-70|0|0|-70",
                           "1305.01|310|0|0|310", "2205.01|200|0|0|200", "3105.01|-1000|0|800|-1800",
                           "4135.01|-800|800|0|0"}));

    o.periodoIni = 2;  // a period after the first of January: everything before is opening
    o.periodoFin = 2;
    EXPECT_EQ(auxiliares(filas(o)),
              QStringList({"1105.01|1000|0|0|1000", "1110.01|500|0|200|300", "2205.01|0|200|0|200",
                           "3105.01|-1000|0|0|-1000", "4135.01|-500|0|0|-500"}));

    o.noIncCierre = true;  // "No Incluir Periodo de Cierre" takes the closing out of the movement
    o.periodoIni = 1;
    o.periodoFin = 13;
    EXPECT_EQ(auxiliares(filas(o)).last(), "4135.01|0|0|800|-800");
}

TEST_F(TrialBalanceTest, DateWindowFromTheFirstOfJanuaryKeepsTheOpeningOutOfTheMovement)
{
    OpcionesBalance o = opciones();
    o.porFechas = true;
    o.fechaIni = QDate(2024, 1, 1);
    o.fechaFin = QDate(2024, 3, 31);
    o.periodoActual = QStringLiteral("05");
    const QStringList porFechas = filas(o);
    EXPECT_EQ(auxiliares(porFechas).first(), "1105.01|1000|70|10|1060");  // the unposted 999 never counts
    o.porFechas = false;
    EXPECT_EQ(porFechas, filas(o));

    o.porFechas = true;  // from the 1st of March: January and February are opening
    o.fechaIni = QDate(2024, 3, 1);
    EXPECT_EQ(auxiliares(filas(o)).mid(0, 2), QStringList({"1105.01|1000|70|10|1060", "1110.01|300|0|0|300"}));

    // working period "00" confirmed: only the opening vouchers, as movement
    o.periodoActual = QStringLiteral("00");
    ASSERT_TRUE(TrialBalanceQuery::pidePeriodoEspecial(o));
    EXPECT_EQ(TrialBalanceQuery::preguntaPeriodoEspecial(o),
              QString::fromUtf8("Se Encuentra en Periodo 00 Solo se imprimirá el movimiento de este periodo"));
    EXPECT_EQ(auxiliares(filas(o)), QStringList({"1105.01|0|1000|0|1000", "3105.01|0|0|1000|-1000"}));
    o.periodoActual = QStringLiteral("13");
    EXPECT_EQ(auxiliares(filas(o)).last(), "4135.01|-800|800|0|0");
}

TEST_F(TrialBalanceTest, DigitsListTheLevelsWithTheSumsOfTheirDescendants)
{
    OpcionesBalance o = opciones();
    o.digitos = 4;
    const QStringList cuatro = filas(o);
    QStringList codigos;
    for (const QString& f : cuatro) codigos << f.section('|', 0, 0);
    EXPECT_EQ(codigos, QStringList({"1", "11", "1105", "1110", "1120", "13", "1305", "2", "22", "2205", "3", "31",
                                    "3105", "4", "41", "4135"}));
    EXPECT_EQ(cuatro[1], "11|1000|570|280|1290");
    EXPECT_EQ(cuatro[0], "1|1000|880|280|1600");

    o.ctaIni = o.ctaFin = QStringLiteral("1105");  // one code in both edits: that row alone
    EXPECT_EQ(filas(o), QStringList({"1105|1000|70|10|1060"}));
    o.digitos = 16;
    o.ctaIni = QStringLiteral("1110");
    o.ctaFin = QStringLiteral("1120.01");
    EXPECT_EQ(filas(o), QStringList({"1110|0|500|200|300", "1110.01|0|500|200|300", "1120|0|0|70|-70",
                                     "1120.01|0|0|70|-70"}));
}

TEST_F(TrialBalanceTest, BranchesAreasAndTheFiscalMark)
{
    OpcionesBalance o = opciones();
    o.sucursales = true;  // checked with its defaults: every branch
    EXPECT_EQ(auxiliares(filas(o)).first(), "1105.01|1000|120|10|1110");
    o.sucIni = o.sucFin = QStringLiteral("02");
    EXPECT_EQ(auxiliares(filas(o)), QStringList({"1105.01|0|50|0|50", "4135.01|0|0|50|-50"}));

    o = opciones();
    o.areas = true;  // defaults: no area condition, a voucher without area still counts
    EXPECT_EQ(auxiliares(filas(o))[1], "1110.01|0|500|200|300");
    o.areaIni = QStringLiteral("00");
    o.areaFin = QStringLiteral("99");
    EXPECT_EQ(auxiliares(filas(o))[1], "1110.01|0|0|200|-200");
    o.areaPorLinea = true;  // the lines carry no area of their own
    EXPECT_TRUE(filas(o).isEmpty());

    o = opciones();
    db::runSqlScript(c(), "UPDATE PLANCUENTAS SET TIPOFIS = 'S' WHERE CODIGO = '1120.01';");
    o.fiscal = true;
    EXPECT_FALSE(filas(o).join(',').contains("1120"));
}

TEST_F(TrialBalanceTest, RowConditionsAndTheNatureFilter)
{
    OpcionesBalance o = opciones();
    o.saldosDif = true;
    QStringList codigos;
    for (const QString& f : filas(o)) codigos << f.section('|', 0, 0);
    // the asset with a credit balance and the liability with a debit balance, not the others
    EXPECT_EQ(codigos, QStringList({"1120", "1120.01", "2", "22", "2205", "2205.01"}));

    o = opciones();
    o.periodoIni = o.periodoFin = 13;
    EXPECT_TRUE(filas(o).contains("4135.01|-800|800|0|0"));
    o.sinCeros = true;  // a zero new balance is dropped
    EXPECT_FALSE(filas(o).join(',').contains("4135"));
}

TEST_F(TrialBalanceTest, DetailByThirdPartyAndByCostCentre)
{
    OpcionesBalance o = opciones();
    o.conTerceros = true;
    const auto falla = TrialBalanceQuery::validar(o);
    ASSERT_TRUE(falla.has_value());
    EXPECT_EQ(falla->mensaje, "Debe Filtrar un Rango de Cuentas o Terceros");

    o.ctaIni = QStringLiteral("1110");
    o.ctaFin = QStringLiteral("2205.01");
    EXPECT_FALSE(TrialBalanceQuery::validar(o).has_value());
    EXPECT_EQ(filas(o), QStringList({"1110||0|500|200|300", "1110.01||0|500|200|300", "1120||0|0|70|-70",
                                     "1120.01||0|0|70|-70", "13||0|300|0|300", "1305||0|300|0|300",
                                     "1305.01||0|300|0|300", "1305.01|900100|0|300|0|300", "2||0|200|0|200",
                                     "22||0|200|0|200", "2205||0|200|0|200", "2205.01||0|200|0|200",
                                     "2205.01|700700|0|200|0|200"}));
    o.ctaIni = o.ctaFin = QStringLiteral("ZZ");  // a range of third parties alone is enough
    o.ctaIni.clear();
    o.terIni = o.terFin = QStringLiteral("700700");
    EXPECT_FALSE(TrialBalanceQuery::validar(o).has_value());
    EXPECT_EQ(auxiliares(filas(o)), QStringList({"1110.01||0|0|200|-200", "2205.01||0|200|0|200",
                                                 "2205.01|700700|0|200|0|200"}));

    o = opciones();
    o.centros = o.mostrarCentros = true;
    comprobante(QDate(2024, 3, 25), "03", {{11, "D", 5, 5, 15}, {41, "C", 5, 5, 15}});
    o.ctaIni = o.ctaFin = QStringLiteral("1105.01");
    EXPECT_EQ(filas(o), QStringList({"1105.01||1000|75|10|1065", "1105.01|00|1000|70|10|1060", "1105.01|15|0|5|0|5"}));
}

TEST_F(TrialBalanceTest, RefusedFilters)
{
    OpcionesBalance o = opciones();
    o.periodoIni = 4;
    const auto falla = TrialBalanceQuery::validar(o);
    ASSERT_TRUE(falla.has_value());
    EXPECT_EQ(falla->mensaje, "El periodo inicial no debe ser mayor al final");
    EXPECT_EQ(falla->control, "Cmbperiodoini");
}

TEST_F(TrialBalanceTest, GeneratedBalancedVouchersGiveEqualDebitsAndCredits)
{
    QRandomGenerator r(7);
    const int cuentas[] = {11, 12, 13, 14, 21, 31, 41};
    for (int i = 0; i < 40; ++i) {
        const int mes = 1 + int(r.bounded(12));
        const int centavos = int(r.bounded(2, 100000));
        const int parte = int(r.bounded(1, centavos));
        const double v = centavos / 100.0, a = parte / 100.0, b = (centavos - parte) / 100.0;
        comprobante(QDate(2024, mes, 1 + int(r.bounded(28))), qPrintable(QString("%1").arg(mes, 2, 10, QChar('0'))),
                    {{cuentas[r.bounded(7)], "D", v}, {cuentas[r.bounded(7)], "C", a}, {cuentas[r.bounded(7)], "C", b}});
    }
    for (const int digitos : {1, 2, 4, 16}) {
        OpcionesBalance o = opciones();
        o.periodoFin = 12;
        o.digitos = digitos;
        db::Query q(c());
        ejecutar(o, q);
        data::QueryRecordSource filas(q);
        const TotalesBalance t = VariablesBalance(o, {.digitos = QString::number(digitos)}).totales(filas);
        EXPECT_NEAR(t.debito, t.credito, 0.005) << digitos;
        EXPECT_NEAR(t.saldoAnt + t.debito - t.credito, t.nuevoSaldo, 0.005) << digitos;
        EXPECT_GT(t.debito, 0) << digitos;
    }
}

TEST_F(TrialBalanceTest, PeriodCaptionAndTheLevelOfTheTotals)
{
    OpcionesBalance o = opciones();
    VariablesBalance v(o, {});
    EXPECT_EQ(v.valor("vperiodo", nullptr)->asString(), "ENERO - MARZO DE 2024");
    o.periodoIni = o.periodoFin = 13;
    EXPECT_EQ(VariablesBalance(o, {}).periodo(), "CIERRES DE 2024");
    o.porFechas = true;
    EXPECT_EQ(VariablesBalance(o, {.fechaIni = "01/02/2024", .fechaFin = "29/02/2024"}).periodo(),
              "FECHA INICIAL 01/02/2024 -  FECHA FINAL 29/02/2024");
    EXPECT_EQ(VariablesBalance(o, {}).titulo(), "BALANCE DE COMPROBACION ENTRE FECHAS");
    EXPECT_EQ(v.sucursal(), "PRINCIPAL");
    o.sucursales = true;
    o.sucIni = o.sucFin = QStringLiteral("02");
    o.areas = true;
    o.areaIni = QStringLiteral("01");
    o.areaFin = QStringLiteral("02");
    VariablesBalance w(o, {});
    EXPECT_EQ(w.sucursal(), "NORTE");
    EXPECT_EQ(w.areas(), "01  - 02 ");
    EXPECT_EQ(w.centros(), "TODAS");
    EXPECT_EQ(VariablesBalance::vdigit(3, "3"), 2);
    EXPECT_EQ(VariablesBalance::vdigit(1, "1"), 1);
    EXPECT_EQ(VariablesBalance::vdigit(16, "16"), 16);
    EXPECT_EQ(VariablesBalance::importe(-1234.5), "         -1,234.50");
}
