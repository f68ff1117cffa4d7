// The trial balance with its windows summed at the same time on two attachments gives the rows
// of the single statement, column by column, for the options that change the windows, the
// lines summed and the shape; the run leaves nothing in BALANCEVENTANA; a window that fails
// is reported on the caller's thread.

#include <gtest/gtest.h>

#include <functional>

#include "accounting/trial_balances/trial_balance_windows.h"
#include "platform/db/db_error.h"
#include "support/db_helpers.h"
#include "trial_balance_fixture.h"

using namespace qor;
using namespace qor::test;

namespace {

// Every column of every row, with the column names first.
QStringList todo(const db::Query& q)
{
    QStringList nombres;
    for (const auto& col : q.columns()) nombres << col.name;
    QStringList l{nombres.join('|')};
    for (const db::Row& r : q.rows()) {
        QStringList f;
        for (const db::Value& v : r) f << v.asString();
        l << f.join('|');
    }
    return l;
}

}  // namespace

TEST_F(TrialBalanceTest, WindowsSummedApartGiveTheRowsOfTheSingleStatement)
{
    comprobante(QDate(2024, 3, 25), "03", {{11, "D", 5.125, 5, 15}, {41, "C", 5.125, 5, 15}});
    const std::vector<std::pair<const char*, std::function<void(OpcionesBalance&)>>> casos = {
        {"periodos 01 a 03", [](OpcionesBalance&) {}},
        {"periodo inicial", [](OpcionesBalance& o) { o.periodoIni = o.periodoFin = 0; }},
        {"cierre", [](OpcionesBalance& o) { o.periodoIni = o.periodoFin = 13; }},
        {"sin cierre", [](OpcionesBalance& o) { o.periodoFin = 13; o.noIncCierre = true; }},
        {"fechas desde enero",
         [](OpcionesBalance& o) {
             o.porFechas = true;
             o.fechaIni = QDate(2024, 1, 1);
             o.fechaFin = QDate(2024, 2, 29);
         }},
        {"fechas de marzo, 4 digitos",
         [](OpcionesBalance& o) {
             o.porFechas = true;
             o.fechaIni = QDate(2024, 3, 1);
             o.fechaFin = QDate(2024, 3, 31);
             o.digitos = 4;
         }},
        {"periodo 13 por fechas", [](OpcionesBalance& o) { o.porFechas = true; o.periodoActual = "13"; }},
        {"sucursal 02", [](OpcionesBalance& o) { o.sucursales = true; o.sucIni = o.sucFin = "02"; }},
        {"areas", [](OpcionesBalance& o) { o.areas = true; o.areaIni = "00"; o.areaFin = "99"; }},
        {"naturaleza", [](OpcionesBalance& o) { o.saldosDif = true; }},
        {"sin ceros ni auxiliares sin movimiento", [](OpcionesBalance& o) { o.sinCeros = o.auxSinMov = true; }},
        {"terceros",
         [](OpcionesBalance& o) {
             o.conTerceros = true;
             o.ctaIni = "1110";
             o.ctaFin = "2205.01";
         }},
        {"terceros con saldo, alfabetico",
         [](OpcionesBalance& o) {
             o.conTerceros = o.terSaldo = o.ordenAlfabetico = true;
             o.terceroEnCuentas = false;
             o.terIni = o.terFin = "700700";
         }},
        {"centros", [](OpcionesBalance& o) { o.centros = o.mostrarCentros = true; o.cenIni = "00"; o.cenFin = "15"; }},
        {"fiscal, una cuenta", [](OpcionesBalance& o) { o.fiscal = true; o.ctaIni = o.ctaFin = "1105.01"; }},
    };
    db::runSqlScript(c(), "UPDATE PLANCUENTAS SET TIPOFIS = 'S' WHERE CODIGO = '1120.01';");
    for (const auto& [nombre, ajuste] : casos) {
        SCOPED_TRACE(nombre);
        OpcionesBalance o = opciones();
        ajuste(o);
        db::Query antes(c()), ahora(c());
        ejecutar(o, antes);
        const SentenciaBalance s = TrialBalanceWindows::abrir(ahora, o);
        EXPECT_EQ(s.forma, TrialBalanceQuery::forma(o));
        EXPECT_GT(antes.recordCount(), 0);
        EXPECT_EQ(todo(ahora), todo(antes));
        EXPECT_EQ(scalar(c(), "SELECT COUNT(*) FROM BALANCEVENTANA"), "0");
    }
}

TEST_F(TrialBalanceTest, AFailedWindowIsReportedOnTheCallersThread)
{
    db::runSqlScript(c(), "ALTER TABLE BALANCEVENTANA ADD NOVALE INTEGER NOT NULL;");
    db::Query q(c());
    EXPECT_THROW(TrialBalanceWindows::abrir(q, opciones()), db::DbError);
    EXPECT_EQ(scalar(c(), "SELECT COUNT(*) FROM BALANCEVENTANA"), "0");
}
