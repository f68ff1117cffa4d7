// The lists of the pop-up menu of the screen of third parties, headless: the account
// balances of a third party (in the branch, limited by GCUENTASACCRAP, or in all branches)
// and its entry history.

#include <gtest/gtest.h>

#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "parties/third_party_menu_actions.h"
#include "platform/data/dataset.h"
#include "platform/db/sql_script.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

class ThirdPartyMenuListsTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        // the balances kept by the voucher triggers play no part here
        sql("ALTER TRIGGER SALCUENTAS_DEMOVI_AIUD INACTIVE");
        sql("INSERT INTO TERCEROS (TERID, NIT, NOMBRE) VALUES (100, 'T1', 'TERCERO')");
        sql("INSERT INTO TERCEROS (TERID, NIT, NOMBRE) VALUES (101, 'T2', 'OTRO')");
        int pucid = 10;
        for (const char* c : {"1105", "1305", "2205", "4135"})
            sql(QString("INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (%1, '%2', 'CUENTA %2')")
                    .arg(pucid++)
                    .arg(c));
        GlobalC().ganofis = "2026";
        GlobalC().gsucursal = 1;
    }
    static void sql(const QString& s) { db::runSqlScript(DatosCAux().IBCBDActual, s + ';'); }
    // A posted voucher line of a third party.
    void linea(int sucid, const char* periodo, const char* fecha, int pucid, const char* tipo, double valor,
               int terid = 100)
    {
        ++movid;
        sql(QString("INSERT INTO MOVI (MOVID, SUCID, NUMERO, PERIODO, FECHA, FECASENT) VALUES (%1, %2, '%1', '%3', "
                    "'%4', '%4')")
                .arg(movid)
                .arg(sucid)
                .arg(periodo, fecha));
        sql(QString("INSERT INTO DEMOVI (MOVID, PUCID, TERID, TIPOCD, VALORTRA) VALUES (%1, %2, %3, '%4', %5)")
                .arg(movid)
                .arg(pucid)
                .arg(terid)
                .arg(tipo)
                .arg(valor));
    }
    QStringList filas(bool todas)
    {
        data::QueryDataset ds(DatosCAux().IBCBDActual, QString());
        ThirdPartyMenuActions::abrirCuentasTercero(ds, 100, todas);
        QStringList l;
        for (ds.first(); !ds.eof(); ds.next())
            l << QString("%1 %2/%3/%4/%5")
                     .arg(ds.field("codigo").asString().trimmed())
                     .arg(ds.field("salini").asFloat())
                     .arg(ds.field("debitos").asFloat())
                     .arg(ds.field("creditos").asFloat())
                     .arg(ds.field("saldo").asFloat());
        return l;
    }
    int movid = 0;
};

}  // namespace

TEST_F(ThirdPartyMenuListsTest, AccountBalancesOfTheBranchAndOfTheQuickAccessAccounts)
{
    linea(1, "00", "2026-01-01", 10, "D", 500);  // opening
    linea(1, "03", "2026-03-05", 10, "D", 200);
    linea(1, "03", "2026-03-06", 11, "C", 80);
    linea(1, "04", "2026-04-01", 12, "C", 40);
    linea(2, "04", "2026-04-01", 13, "D", 900);       // another branch
    linea(1, "04", "2025-12-01", 13, "D", 700);       // another year
    linea(1, "05", "2026-05-01", 13, "D", 300, 101);  // another third party
    EXPECT_EQ(filas(false), QStringList({"1105 500/200/0/700", "1305 0/0/80/-80", "2205 0/0/40/-40"}));
    SettingsStore::GrabaVar("GCUENTASACCRAP", "'1105','1305'");
    EXPECT_EQ(filas(false), QStringList({"1105 500/200/0/700", "1305 0/0/80/-80"}));
    // all branches, by account name, without the quick-access limit
    EXPECT_EQ(filas(true),
              QStringList({"1105 500/200/0/700", "1305 0/0/80/-80", "2205 0/0/40/-40", "4135 0/900/0/900"}));
}

TEST_F(ThirdPartyMenuListsTest, EntryHistoryOfTheThirdParty)
{
    sql("INSERT INTO HISTOENTRADA (TERID, FECHA, HORA, TIPO, USUARIO) VALUES (100, '2026-02-02', '08:00', 'S', 'ANA')");
    sql("INSERT INTO HISTOENTRADA (TERID, FECHA, HORA, TIPO, USUARIO) VALUES (100, '2026-02-01', '07:00', 'E', 'ANA')");
    sql("INSERT INTO HISTOENTRADA (TERID, FECHA, HORA, TIPO, USUARIO) VALUES (101, '2026-02-01', '07:00', 'E', "
        "'LUIS')");
    data::QueryDataset ds(DatosCAux().IBCBDActual, QString());
    ThirdPartyMenuActions::abrirHistorialEntradas(ds, 100);
    ASSERT_EQ(ds.recordCount(), 2);
    ds.first();
    EXPECT_EQ(ds.field("TIPO").asString().trimmed(), "ENTRADA");
    ds.next();
    EXPECT_EQ(ds.field("TIPO").asString().trimmed(), "SALIDA");
}
