// The "Ejecutar Comando" runners of accounting, receivables and treasury: the words of
// each menu, the period prompt, the rounding of vouchers that keeps them balanced (or
// refuses), the rounding of receivable and payable documents, and the bases of the
// receivables rebuilt from the sales documents.

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "app/menu/console_fixture.h"
#include "core/services/settings_store.h"
#include "core/services/warnings_file.h"
#include "core/session/global_c.h"
#include "platform/db/db_error.h"
#include "support/recording_launcher.h"

namespace qor {
namespace {

class CommandRunnersTest : public test::ConsoleTest {
protected:
    void contabilidad(const QString& palabra) { comando("Ejecutar1", palabra); }
    void cartera(const QString& palabra) { comando("MenuItem167", palabra); }
    void tesoreria(const QString& palabra) { comando("MenuItem238", palabra); }
    // A rounding command with the period typed.
    void redondear(const char* item, const char* palabra, const QString& periodo)
    {
        dialogs->answerInput(QString::fromLatin1(palabra));
        dialogs->answerInput(periodo);
        GlobalM().ejecutar(QString::fromLatin1(item));
    }
    static void linea(int dmvid, int movid, const char* lado, double valor)
    {
        db::Query(company(), "INSERT INTO DEMOVI (DMVID, MOVID, TIPOCD, VALORTRA) VALUES (:D, :M, :L, :V)")
            .bind("D", dmvid)
            .bind("M", movid)
            .bind("L", lado)
            .bind("V", valor)
            .exec();
    }
    static QString lineas() { return valores(QStringLiteral("SELECT VALORTRA FROM DEMOVI ORDER BY DMVID")); }
};

TEST_F(CommandRunnersTest, EachMenuKnowsItsOwnWords)
{
    TGlobalC& g = GlobalC();
    tesoreria(QStringLiteral("WINMAX"));  // not a treasury word
    contabilidad(QStringLiteral("WINMAX1"));
    EXPECT_FALSE(g.gWinMax);
    contabilidad(QStringLiteral(" winmax "));
    EXPECT_TRUE(g.gWinMax);
    EXPECT_EQ(dialogs->lastText(), "WINMAX Activado en True.  Las Ventanas DOS se ejecutaran Maximizadas");

    const std::tuple<const char*, const char*, const char*, const char*> ajustes[] = {
        {"ACTVALDM", "VACTVALAREA", "S", "Digite un Comando"},  // nothing shown after the box
        {"DESACTVALDM", "VACTVALAREA", "N", "Digite un Comando"},
        {"MANBALXCC", "GMANBALXCC", "S", "Maneja Centros de Costos en Cuentas de Balance Activo"},
        {"NOMANBALXCC", "GMANBALXCC", "N", "Maneja Centros de Costos en Cuentas de Balance Desactivada"},
    };
    for (const auto& [palabra, clave, valor, mensaje] : ajustes) {
        contabilidad(QString::fromLatin1(palabra));
        EXPECT_EQ(SettingsStore::LeeVar(QString::fromLatin1(clave)), valor) << palabra;
        EXPECT_EQ(dialogs->lastText(), mensaje) << palabra;
    }

    SettingsStore::GrabaVar(QStringLiteral("GCONSFACTEQ"), QStringLiteral("00017"));
    dialogs->answerInput(QStringLiteral("ACTCONFACEQ"));
    dialogs->answerInput(QString());  // an empty answer keeps it
    GlobalM().ejecutar(QStringLiteral("Ejecutar1"));
    EXPECT_EQ(SettingsStore::LeeVar(QStringLiteral("GCONSFACTEQ")), "00017");
    dialogs->answerInput(QStringLiteral("ACTCONFACEQ"));
    dialogs->answerInput(QStringLiteral("00020"));
    GlobalM().ejecutar(QStringLiteral("Ejecutar1"));
    EXPECT_EQ(SettingsStore::LeeVar(QStringLiteral("GCONSFACTEQ")), "00020");

    // hidden screens open when they exist; the others, and the recalculation, say why not
    QStringList abiertas;
    GlobalM().acciones.registerScreen(
        QStringLiteral("TExt_GenDoc"),
        {[&](menu::Opening o, const QString&) { abiertas << "TExt_GenDoc" + QString::number(int(o)); },
         [] { return false; }, [] {}});
    cartera(QStringLiteral("GENDOC"));
    EXPECT_EQ(abiertas, QStringList{"TExt_GenDoc" + QString::number(int(menu::Opening::Modal))});
    for (const char* palabra : {"DISTRISAL", "GENINT"}) {
        contabilidad(QString::fromLatin1(palabra));
        EXPECT_EQ(dialogs->lastText(),
                  QStringLiteral("El comando %1 no está disponible en esta versión.").arg(palabra));
    }
    EXPECT_FALSE(dialogs->pendingAnswers());
    dialogs->clear();
    comando("Ejecutar1", QStringLiteral("RECALCULAR"), false);  // asked before the run; a No runs nothing
    EXPECT_FALSE(dialogs->pendingAnswers());
    EXPECT_EQ(dialogs->lastText(), "Recalcular Contabilidad");
}

// The period is typed as a number: "3" is "03"; anything else says "Periodo no valido" and
// changes nothing; nothing typed ends quietly.
TEST_F(CommandRunnersTest, ThePeriodToRound)
{
    run({"INSERT INTO MOVI (MOVID, CODCOMP, PERIODO, SUCID) VALUES (1, 'CC', '03', 1)"});
    linea(1, 1, "D", 10.004);
    linea(2, 1, "C", 10.004);
    for (const char* periodo : {"marzo", "14", "-1"}) {
        redondear("Ejecutar1", "REDONDEAMOVI", QString::fromLatin1(periodo));
        EXPECT_EQ(dialogs->lastText(), "Periodo no valido") << periodo;
    }
    redondear("Ejecutar1", "REDONDEAMOVI", QString());
    EXPECT_EQ(lineas(), "10.004 10.004");
    redondear("Ejecutar1", "REDONDEAMOVI", QStringLiteral(" 3 "));
    EXPECT_EQ(lineas(), "10 10");
}

// The lines of the vouchers of the period and branch go to two decimals; what the rounding
// moves between debits and credits goes onto the last line of the side that falls short,
// so each voucher keeps its difference. A voucher that cannot keep it refuses the command.
TEST_F(CommandRunnersTest, RoundedVouchersStayBalancedOrTheCommandIsRefused)
{
    run({"INSERT INTO MOVI (MOVID, CODCOMP, CODPREFIJO, NUMERO, PERIODO, SUCID) VALUES (1, 'CC', '00', '1', '03', 1)",
         "INSERT INTO MOVI (MOVID, CODCOMP, CODPREFIJO, NUMERO, PERIODO, SUCID) VALUES (2, 'CC', '00', '2', '03', 2)",
         "INSERT INTO MOVI (MOVID, CODCOMP, CODPREFIJO, NUMERO, PERIODO, SUCID) VALUES (3, 'CC', '00', '3', '04', 1)",
         "INSERT INTO MOVI (MOVID, CODCOMP, CODPREFIJO, NUMERO, PERIODO, SUCID) VALUES (4, 'CC', '00', '4', '03', 1)",
         "INSERT INTO MOVI (MOVID, CODCOMP, CODPREFIJO, NUMERO, PERIODO, SUCID) VALUES (5, 'CC', '00', '5', '03', 1)"});
    linea(1, 1, "D", 100.005);  // balanced: 100.005 against 50.0025 + 50.0025
    linea(2, 1, "C", 50.0025);
    linea(3, 1, "C", 50.0025);
    linea(4, 2, "D", 1.005);   // another branch
    linea(5, 3, "D", 1.005);   // another period
    linea(6, 4, "D", 1.1125);  // credits grow: the last debit line takes it
    linea(7, 4, "D", 2.2225);
    linea(8, 4, "C", 3.335);
    linea(9, 5, "D", 10.006);  // debits only: rounding moves its difference, nothing can take it
    linea(10, 5, "D", 10.006);
    const QString antes = lineas();

    redondear("Ejecutar1", "REDONDEAMOVI", QStringLiteral("03"));
    EXPECT_EQ(dialogs->lastText(),
              "Al redondear, el comprobante CC 00 5 quedaría descuadrado en 0.01 y no tiene líneas "
              "crédito donde ajustarlo. No se redondeó ningún comprobante.");
    EXPECT_EQ(lineas(), antes);

    run("DELETE FROM DEMOVI WHERE MOVID = 5");
    redondear("Ejecutar1", "REDONDEAMOVI", QStringLiteral("3"));
    EXPECT_EQ(lineas(), "100.01 50 50.01 1.005 1.005 1.11 2.23 3.34");
}

// A database error reaches the user as it is (not as "Periodo no valido"), and nothing of
// the period is left half rounded.
TEST_F(CommandRunnersTest, ADatabaseErrorIsShownAsItIsAndNothingIsRounded)
{
    run({"INSERT INTO MOVI (MOVID, CODCOMP, PERIODO, SUCID) VALUES (1, 'CC', '03', 1)"});
    linea(1, 1, "D", 10.004);
    linea(2, 1, "C", 10.004);
    rechazar("DEMOVI", "UPDATE", "OLD.DMVID = 2");
    try {
        redondear("Ejecutar1", "REDONDEAMOVI", QStringLiteral("03"));
        FAIL() << "el comando debía fallar";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.contains("RECHAZO")) << e.text().toStdString();
    }
    EXPECT_EQ(lineas(), "10.004 10.004");
    for (const QString& t : dialogs->texts()) EXPECT_NE(t, "Periodo no valido");
}

// Receivables round the documents of kind "I", treasury those of kind "E", of the period
// and branch: the documents, their instalments and the receipt lines applied to them.
TEST_F(CommandRunnersTest, ReceivableAndPayableDocumentsOfThePeriodAreRounded)
{
    const char* docs[][3] = {{"10", "I", "1"}, {"11", "E", "1"}, {"12", "I", "2"}};
    for (const auto& d : docs)
        run(QStringLiteral(
                "INSERT INTO DOCUMENTO (DOCUID, CODCOMP, TIPOIE, PERIODO, SUCID, VALOR, NETO, VRBASE, VRINICIAL) "
                "VALUES (%1, 'FV', '%2', '03', %3, 1.006, 2.004, NULL, 3.555)")
                .arg(QString::fromLatin1(d[0]), QString::fromLatin1(d[1]), QString::fromLatin1(d[2])));
    for (int docu : {10, 11, 12}) {
        run(QStringLiteral(
                "INSERT INTO DEDOCUM (DEDOCUMID, DOCUID, VALOR, SALVAL, INTERES, SALINT, VALORINI, VALBASE, VRBASE, "
                "SALBASE) VALUES (%1, %1, 1.006, 1.006, 0.004, 0, 1.006, 0.505, 0.505, 0.495)")
                .arg(docu));
        run(QStringLiteral(
                "INSERT INTO DERECIBO (DRECIBOID, DEDOCUMID, VALOR, VALBASE, INTERES) VALUES (%1, %1, 0.125, 0.005, "
                "0.004)")
                .arg(docu));
    }
    const auto documento = [](int id) {
        return valores(
            QStringLiteral("SELECT D.VALOR, D.NETO, D.VRBASE, D.VRINICIAL, C.VALOR, C.INTERES, C.VALBASE, "
                           "C.SALBASE, R.VALOR, R.VALBASE FROM DOCUMENTO D JOIN DEDOCUM C ON C.DOCUID = D.DOCUID "
                           "JOIN DERECIBO R ON R.DEDOCUMID = C.DEDOCUMID WHERE D.DOCUID = %1")
                .arg(id));
    };
    const QString intacto = documento(10);
    redondear("MenuItem167", "REDONDEADOCU", QStringLiteral("3"));
    EXPECT_EQ(documento(10), "1.01 2 - 3.56 1.01 0 0.51 0.5 0.13 0.01");
    EXPECT_EQ(documento(11), intacto);  // a payable
    EXPECT_EQ(documento(12), intacto);  // another branch
    redondear("MenuItem238", "REDONDEADOCU", QStringLiteral("03"));
    EXPECT_EQ(documento(11), "1.01 2 - 3.56 1.01 0 0.51 0.5 0.13 0.01");
    EXPECT_EQ(documento(12), intacto);
}

// The prompt-payment base of each document with a balance is the base of its sales
// document, less the bases of the returns that affect it; running it again changes
// nothing.
TEST_F(CommandRunnersTest, PromptPaymentBasesAreTheSalesBasesLessTheReturns)
{
    run({"INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO, VRBASE) VALUES (1, 'FV', 'F', '1', 1000)",
         "INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO, VRBASE) VALUES (2, 'FV', 'F', '2', 0)",
         "INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO, VRBASE, DOCUID) VALUES (3, 'DV', 'D', '1', 300, "
         "10)",
         "INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO, VRBASE, DOCUID) VALUES (4, 'DV', 'D', '2', 50.5, "
         "10)",
         "INSERT INTO DOCUMENTO (DOCUID, CODCOMP, CODPREFIJO, NUMERO, SALDO) VALUES (10, 'FV', 'F', '1', 700)",
         "INSERT INTO DOCUMENTO (DOCUID, CODCOMP, CODPREFIJO, NUMERO, SALDO) VALUES (11, 'FV', 'F', '2', 5)",
         "INSERT INTO DOCUMENTO (DOCUID, CODCOMP, CODPREFIJO, NUMERO, SALDO) VALUES (12, 'NC', 'D', '1', 1)",
         "INSERT INTO DOCUMENTO (DOCUID, CODCOMP, CODPREFIJO, NUMERO, SALDO) VALUES (13, 'DE', 'F', '1', 1)",
         "INSERT INTO DOCUMENTO (DOCUID, CODCOMP, CODPREFIJO, NUMERO, SALDO, SUCID) VALUES (14, 'FV', 'F', '1', 0, "
         "2)"});
    for (int docu : {10, 10, 11, 12, 13, 14})
        run(QStringLiteral("INSERT INTO DEDOCUM (DOCUID, VRBASE) VALUES (%1, 7)").arg(docu));
    const QString bases = QStringLiteral(
        "SELECT LIST(DOCUID || ':' || CAST(VRBASE AS NUMERIC(12, 2)), ' ') FROM (SELECT * FROM DEDOCUM ORDER BY "
        "DEDOCUMID)");
    for (int vez = 0; vez < 2; ++vez) {
        cartera(QStringLiteral("ACTBASEPP"));
        EXPECT_EQ(one(bases), "10:649.50 10:649.50 11:7.00 12:300.00 13:7.00 14:7.00");
        EXPECT_EQ(dialogs->lastText(), "Bases de pronto pago actualizada con Exito");
    }
}

class CreditBasesTest : public CommandRunnersTest {
protected:
    void SetUp() override
    {
        CommandRunnersTest::SetUp();
        TGlobalC& g = GlobalC();
        g.grutausu = folder.path();
        g.ganofis = QStringLiteral("2024");
        run(
            {"INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO, FECHA, VRBASE, FORMAPAGO, FPCREDITO) "
             "VALUES (1, 'FV', 'F', '1', '2024-02-01', 800, 'CR', 928)",
             "INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO, FECHA, VRBASE, FORMAPAGO, FPCREDITO) "
             "VALUES (2, 'FV', 'F', '2', '2024-02-02', 500, 'CO', 0)",
             "INSERT INTO DOCUMENTO (DOCUID, CODCOMP, CODPREFIJO, NUMERO, FECHA, NETO, TIPOIE) "
             "VALUES (10, 'FV', 'F', '1', '2024-02-01', 928, 'I')",
             "INSERT INTO DOCUMENTO (DOCUID, CODCOMP, CODPREFIJO, NUMERO, FECHA, NETO, VRBASE, TIPOIE) "
             "VALUES (11, 'FV', 'F', '2', '2024-02-02', 580, 9, 'I')"});
    }
    static QString bases()
    {
        return valores(
            QStringLiteral("SELECT DOCUID, VRBASE, VRINICIAL FROM DOCUMENTO WHERE DOCUID >= 10 ORDER BY DOCUID"));
    }
    test::ScopedRecordingLauncher lanzador;
};

// This year's invoices: the base of the credit invoice; one that is no credit invoice gets
// 0 and a warning, which opens in the warnings file.
TEST_F(CreditBasesTest, CreditBasesComeFromTheCreditInvoices)
{
    cartera(QStringLiteral("ACTBASECR"));
    EXPECT_EQ(bases(), "10 800 928 11 0 580");
    EXPECT_EQ(dialogs->lastText(), "Se produjeron Advertencias al Actualizar Vrbase en Documentos Crédito.");
    ASSERT_EQ(lanzador.opened().size(), 1);
    QFile archivo(lanzador.opened().first());
    ASSERT_TRUE(archivo.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(archivo.readAll()).trimmed(),
              "Documento crédito No. FV F2: no existe en el módulo Facturación.");

    run("UPDATE KARDEX SET FORMAPAGO = 'MU', FPCREDITO = 100 WHERE KARDEXID = 2");
    cartera(QStringLiteral("ACTBASECR"));
    EXPECT_EQ(bases(), "10 800 928 11 500 580");
    EXPECT_EQ(dialogs->lastText(), "VrBase de Documentos crédito actualizada con Exito");
}

// Invoices of an earlier year need the previous year's company, whose choice this version
// does not have: the command says so and changes nothing.
TEST_F(CreditBasesTest, EarlierYearsNeedThePreviousCompany)
{
    run("UPDATE DOCUMENTO SET FECHA = '2023-12-30' WHERE DOCUID = 11");
    cartera(QStringLiteral("ACTBASECR"));
    EXPECT_EQ(bases(), "10 - - 11 9 -");
    EXPECT_EQ(dialogs->lastText(),
              "Hay documentos crédito de años anteriores y la selección de la empresa del año "
              "anterior no está disponible en esta versión.");
    EXPECT_FALSE(GlobalC().gFlogAdvertencias.isOpen());
}

}  // namespace
}  // namespace qor
