// The NIIF trial balances: the kind of each menu entry, the adjustments and opening
// balances accumulated up to their end date, the NIIF trial balance by periods, the NIIF
// names and concepts, the detail by third party and the refusals.

#include <gtest/gtest.h>

#include "accounting/trial_balances/niif_trial_balance.h"
#include "trial_balance_fixture.h"

using namespace qor;
using namespace qor::test;

namespace {

class NiifTrialBalanceTest : public TrialBalanceTest {
protected:
    void SetUp() override
    {
        TrialBalanceTest::SetUp();
        db::runSqlScript(c(), R"(
            UPDATE DEMOVI SET VALORTRANIIF = 100 WHERE PUCID = 11 AND VALORTRA = 1000;
            UPDATE DEMOVI SET VALORTRANIIF = 5 WHERE PUCID IN (12, 41) AND VALORTRA = 500;
            INSERT INTO CONCEPTONIIF (CONCEPTONIIFID, CODIGO, NOMBRE) VALUES (1, 'C1', 'EFECTIVO');
            UPDATE PLANCUENTAS SET CONCEPTONIIFID = 1 WHERE CODIGO IN ('1105.01', '1105');
            UPDATE PLANCUENTAS SET NOMBRENIIF = 'CAJA NIIF' WHERE CODIGO = '1105';
        )");
    }
    // "codigo|saldoant|totaldb|totalcr|nuevosaldo" of the auxiliary rows, or of every row
    QStringList niif(ClaseNiif k, const OpcionesBalance& o, bool todas = false)
    {
        db::Query q(c());
        const SentenciaBalance s = NiifTrialBalance::construir(k, o);
        q.setSql(s.sql);
        for (const auto& [n, v] : s.parametros) q.bind(n, v);
        q.open();
        QStringList l;
        for (q.first(); !q.eof(); q.next()) {
            const QString codigo = q.field("CODIGO").asString();
            if (!todas && !codigo.contains('.')) continue;
            QStringList f{codigo};
            if (q.hasField("NIT")) f << q.field("NIT").asString();
            for (const char* n : {"SALDOANT", "TOTALDB", "TOTALCR", "NUEVOSALDO"}) f << QString::number(q.field(n).asFloat());
            l << f.join('|');
        }
        return l;
    }
    static OpcionesBalance fechas(const QDate& fin, const QString& periodo = "03")
    {
        OpcionesBalance o = opciones();
        o.fechaIni = QDate(2024, 1, 1);
        o.fechaFin = fin;
        o.periodoActual = periodo;
        return o;
    }
};

}  // namespace

TEST_F(NiifTrialBalanceTest, TheKindFollowsTheMenuTexts)
{
    EXPECT_EQ(NiifTrialBalance::clase("FECHAS", "Balance de Ajustes entre Fechas NIIF"), ClaseNiif::Ajustes);
    EXPECT_EQ(NiifTrialBalance::clase("FECHAS", QString::fromUtf8("Balance de Comprobación NIIF")), ClaseNiif::FechasNiif);
    EXPECT_EQ(NiifTrialBalance::clase("FECHAS", "Balance de Apertura NIIF"), ClaseNiif::Apertura);
    EXPECT_EQ(NiifTrialBalance::clase("PERIODOS", QString::fromUtf8("Balance de Comprobación NIIF")), ClaseNiif::PeriodosNiif);
    EXPECT_EQ(NiifTrialBalance::vtipo(ClaseNiif::Apertura), 1);
    EXPECT_EQ(NiifTrialBalance::vtipo(ClaseNiif::FechasNiif), 0);

    const auto falla = NiifTrialBalance::validar(ClaseNiif::Apertura, fechas(QDate(2024, 5, 31), "05"));
    ASSERT_TRUE(falla.has_value());
    EXPECT_EQ(falla->mensaje, "Debe Ubicarse en el Periodo Inicial o Diciembre");
    EXPECT_FALSE(NiifTrialBalance::validar(ClaseNiif::Apertura, fechas(QDate(2024, 12, 31), "12")).has_value());
}

TEST_F(NiifTrialBalanceTest, AdjustmentsAndOpeningBalancesAccumulateUpToTheEndDate)
{
    // the local balance from the 1st of January (opening included), the adjustments, their sum
    const QStringList ajustes = niif(ClaseNiif::Ajustes, fechas(QDate(2024, 3, 31)));
    EXPECT_EQ(ajustes, QStringList({"1105.01|1060|100|0|1160", "1110.01|300|5|0|305", "1120.01|-70|0|0|-70",
                                    "1305.01|310|0|0|310", "2205.01|200|0|0|200", "3105.01|-1000|0|0|-1000",
                                    "4135.01|-800|0|5|-805"}));

    OpcionesBalance o = fechas(QDate(2024, 12, 31), "12");
    o.noMostrarLocal = true;  // the first column is zero for every account
    for (const QString& f : niif(ClaseNiif::Apertura, o, true)) EXPECT_EQ(f.section('|', 1, 1), "0") << f.toStdString();
}

TEST_F(NiifTrialBalanceTest, NiifTrialBalanceByPeriodsAndItsNames)
{
    OpcionesBalance o = opciones();  // ENERO to MARZO: the opening is period "00" alone
    EXPECT_EQ(niif(ClaseNiif::PeriodosNiif, o).mid(0, 2),
              QStringList({"1105.01|1100|70|10|1160", "1110.01|0|505|200|305"}));
    o.periodoIni = o.periodoFin = 13;
    EXPECT_EQ(niif(ClaseNiif::PeriodosNiif, o).last(), "4135.01|-805|800|0|-5");

    db::Query q(c());
    const SentenciaBalance s = NiifTrialBalance::construir(ClaseNiif::PeriodosNiif, opciones());
    q.setSql(s.sql);
    for (const auto& [n, v] : s.parametros) q.bind(n, v);
    q.open();
    QStringList nombres;
    for (q.first(); !q.eof(); q.next())
        if (q.field("CODIGO").asString().startsWith("1105"))
            nombres << q.field("CODIGO").asString() + "|" + q.field("CONCNIIF").asString() + "|" +
                           q.field("NOMNIIF").asString() + "|" + q.field("NOMBRE").asString();
    // the concept on the auxiliary only; the NIIF name where the account has one
    EXPECT_EQ(nombres, QStringList({"1105|||CAJA NIIF", "1105.01|C1|EFECTIVO|CAJA GENERAL"}));
}

TEST_F(NiifTrialBalanceTest, DetailByThirdPartyNatureAndDigits)
{
    OpcionesBalance o = fechas(QDate(2024, 3, 31));
    o.conTerceros = true;
    o.ctaIni = o.ctaFin = "1305.01";
    // the account's total counts every line; one row per third party below it
    EXPECT_EQ(niif(ClaseNiif::FechasNiif, o), QStringList({"1305.01||0|310|0|310", "1305.01|900100|0|300|0|300"}));

    o = fechas(QDate(2024, 3, 31));
    o.saldosDif = true;
    QStringList codigos;
    for (const QString& f : niif(ClaseNiif::FechasNiif, o, true)) codigos << f.section('|', 0, 0);
    EXPECT_TRUE(codigos.contains("2"));  // a class-2 summary account with a debit balance
    EXPECT_FALSE(codigos.contains("3"));

    o = fechas(QDate(2024, 3, 31));
    o.digitos = 4;
    for (const QString& f : niif(ClaseNiif::FechasNiif, o, true)) EXPECT_LE(f.section('|', 0, 0).size(), 4);
}
