// The processes the invoicing and accounting menus run themselves: layaway advances,
// the table-order counter, the values of unposted invoices and the check of tax ids.

#include <QFile>
#include <gtest/gtest.h>

#include "app/menu/menu_fixture.h"
#include "core/services/document_totals.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "support/db_helpers.h"
#include "support/recording_launcher.h"

namespace qor {
namespace {

class MenuProcessesTest : public test::MenuDbTest {
protected:
    void SetUp() override
    {
        MenuDbTest::SetUp();
        entrar(1, QStringLiteral("ADMIN"));
    }
    static void run(const QString& sql) { db::Query(company(), sql).exec(); }
    static QString one(const QString& sql) { return test::scalar(company(), sql); }
    void ejecutar(const char* item) { GlobalM().ejecutar(QString::fromLatin1(item)); }
};

TEST_F(MenuProcessesTest, LayawayAdvancesAreThePostedPettyCashOfEachOrder)
{
    run("INSERT INTO KARDEX (KARDEXID, CODCOMP, ANTICIPOADIC) VALUES (1, 'PV', 99)");
    run("INSERT INTO KARDEX (KARDEXID, CODCOMP, ANTICIPOADIC) VALUES (2, 'PV', 99)");
    run("INSERT INTO KARDEX (KARDEXID, CODCOMP, ANTICIPOADIC) VALUES (3, 'FV', 99)");
    const char* caja[] = {"(1, 100, CURRENT_TIMESTAMP)", "(1, 50.5, CURRENT_TIMESTAMP)", "(1, 1000, NULL)",
                          "(3, 70, CURRENT_TIMESTAMP)", "(NULL, 5, CURRENT_TIMESTAMP)"};
    for (const char* v : caja) run(QStringLiteral("INSERT INTO CAJAMENOR (KARDEXID, VALOR, FECASENT) VALUES %1").arg(v));

    dialogs->answerNo();
    ejecutar("RecalcularApartados1");
    EXPECT_EQ(one("SELECT LIST(CAST(ANTICIPOADIC AS NUMERIC(12, 2)), ',') FROM (SELECT ANTICIPOADIC FROM KARDEX ORDER BY KARDEXID)"), "99.00,99.00,99.00");

    dialogs->answerYes();
    ejecutar("RecalcularApartados1");
    EXPECT_EQ(dialogs->texts(), std::vector<QString>(2, "Recalcular Saldos de Apartados"));
    // the posted sums of each order; an order without any gets 0; other documents stay
    EXPECT_EQ(one("SELECT LIST(CAST(ANTICIPOADIC AS NUMERIC(12, 2)), ',') FROM (SELECT ANTICIPOADIC FROM KARDEX ORDER BY KARDEXID)"), "150.50,0.00,99.00");
}

TEST_F(MenuProcessesTest, TheTableOrderCounterStartsAgain)
{
    SettingsStore::GrabaVar(QStringLiteral("GNUMCONSECUTIVOMESA"), QStringLiteral("57"));
    SettingsStore::GrabaVar(QStringLiteral("GNUMCONMESAADMIN"), QStringLiteral("12"));
    dialogs->answerNo();
    ejecutar("ReiniciarConsecutivosdemesas1");
    EXPECT_EQ(SettingsStore::LeeVar(QStringLiteral("GNUMCONSECUTIVOMESA")), "57");
    dialogs->answerYes();
    ejecutar("ReiniciarConsecutivosdemesas1");
    EXPECT_EQ(SettingsStore::LeeVar(QStringLiteral("GNUMCONSECUTIVOMESA")), "1");
    EXPECT_EQ(SettingsStore::LeeVar(QStringLiteral("GNUMCONMESAADMIN")), "12");
    SettingsStore::GrabaVar(QStringLiteral("GCONSEMESAUSU"), QStringLiteral("S"));
    SettingsStore::GrabaVar(QStringLiteral("GNUMCONSECUTIVOMESA"), QStringLiteral("8"));
    dialogs->answerYes();
    ejecutar("ReiniciarConsecutivosdemesas1");
    EXPECT_EQ(SettingsStore::LeeVar(QStringLiteral("GNUMCONMESAADMIN")), "1");
    EXPECT_EQ(SettingsStore::LeeVar(QStringLiteral("GNUMCONSECUTIVOMESA")), "8");
}

// The invoices valued again are the unposted sales invoices of the period and branch.
TEST_F(MenuProcessesTest, UnpostedInvoicesOfThePeriodAndBranchAreValuedAgain)
{
    struct Totales : DocumentTotalsService {
        void CalcularTotKdx(const QString& id, const QString& codcomp, double r1, double r2, double r3, double r4) override
        {
            llamadas << QStringLiteral("K %1 %2 %3 %4 %5 %6").arg(id, codcomp).arg(r1).arg(r2).arg(r3).arg(r4);
        }
        void CalcularTotDKdx(const QString& id, double factor) override
        {
            llamadas << QStringLiteral("D %1 %2").arg(id).arg(factor);
        }
        void CalcularTotDKdxFP(const QString&) override {}
        QStringList llamadas;
    };
    EXPECT_TRUE(GlobalM().razon(QStringLiteral("ActValoresFV1")).isEmpty());  // the invoicing totals are installed
    auto totales = std::make_shared<Totales>();
    setDocumentTotalsService(totales);
    TGlobalC& g = GlobalC();
    g.gperiodo = QStringLiteral("03");
    run("INSERT INTO KARDEX (KARDEXID, CODCOMP, PERIODO, SUCID, FACTORCONV, RETFTE, RETIVA, RETICA, RETCREE) "
        "VALUES (1, 'FV', '03', 1, NULL, 10, 2, 3, 4)");
    run("INSERT INTO KARDEX (KARDEXID, CODCOMP, PERIODO, SUCID, FACTORCONV) VALUES (2, 'FV', '03', 1, 2.5)");
    run("INSERT INTO KARDEX (KARDEXID, CODCOMP, PERIODO, SUCID, FECASENTAD) VALUES (3, 'FV', '03', 1, CURRENT_TIMESTAMP)");
    run("INSERT INTO KARDEX (KARDEXID, CODCOMP, PERIODO, SUCID) VALUES (4, 'FV', '04', 1)");
    run("INSERT INTO KARDEX (KARDEXID, CODCOMP, PERIODO, SUCID) VALUES (5, 'FV', '03', 2)");
    run("INSERT INTO KARDEX (KARDEXID, CODCOMP, PERIODO, SUCID) VALUES (6, 'PV', '03', 1)");
    dialogs->answerYes();
    ejecutar("ActValoresFV1");
    setDocumentTotalsService(nullptr);
    totales->llamadas.sort();
    EXPECT_EQ(totales->llamadas, QStringList({"D 1 1", "D 2 2.5", "K 1 FV 10 2 3 4", "K 2 FV 0 0 0 0"}));
    EXPECT_EQ(dialogs->texts(), std::vector<QString>{"Recalcular Facturas De Ventas Sin Asentar"});
}

TEST_F(MenuProcessesTest, TheCheckOfTaxIdsWritesTheWarningsFile)
{
    SettingsStore::GrabaVar(QStringLiteral("GRUTAUSUADMIN"), folder.path());
    test::ScopedRecordingLauncher launcher;
    const auto contenido = [&] {
        QFile f(folder.file("advertencias.log"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    run("DELETE FROM TERCEROS WHERE NITTRI = 'ANULA'");
    ejecutar("ValidarNits1");
    EXPECT_EQ(dialogs->shown().back().kind, ui::MessageKind::Information);
    EXPECT_EQ(dialogs->lastText(), "Proceso Finalizado");
    EXPECT_EQ(contenido(), QByteArray("  Los siguientes N\xfameros de Identificaci\xf3n presentan inconsistencias:\r\n\r\n"));
    EXPECT_TRUE(launcher.opened().isEmpty());

    run("INSERT INTO TERCEROS (TERID, NIT, NOMBRE, NITTRI) VALUES (11, '2', 'CON PUNTO', '900.123.456')");
    ejecutar("ValidarNits1");
    EXPECT_EQ(dialogs->lastText(), "Se Produjeron Advertencias al Validar los Nits.");
    EXPECT_TRUE(contenido().endsWith("\r\n\r\n900.123.456         CON PUNTO\r\n"));
    EXPECT_EQ(launcher.opened(), QStringList{folder.file("advertencias.log")});
}

TEST_F(MenuProcessesTest, ItemsThatOnlySaySo)
{
    ejecutar("ActualizarEstadodeFacturacionElectronica1");
    EXPECT_EQ(dialogs->lastText(), "Esta Opcion NO esta Disponible, Saldra en la siguente Version !!!");
    GlobalC().vimpcp = true;  // the certificates alert was shown in this run: the menu shows it again
    ejecutar("CPporVencer1");
    EXPECT_FALSE(GlobalC().vimpcp);  // the alert is off in this company: nothing shown
}

}  // namespace
}  // namespace qor
