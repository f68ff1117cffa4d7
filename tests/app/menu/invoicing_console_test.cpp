// The invoicing console ("Ejecutar ..."): the word typed, the duplicate items and third
// parties removed only when nothing refers to them and only after a Yes, each command in
// one transaction, the items of a branch, the supervisor's commands, the switches and the
// printed remissions.

#include <gtest/gtest.h>

#include "app/menu/console_fixture.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "invoicing/api/global_f.h"
#include "platform/db/db_error.h"

namespace qor {
namespace {

class InvoicingConsoleTest : public test::ConsoleTest {
protected:
    void facturacion(const QString& palabra, std::optional<bool> si = std::nullopt)
    {
        comando("MenuItem15", palabra, si);
    }
};

TEST_F(InvoicingConsoleTest, TheWordIsTrimmedAndUpperCasedAndMustMatchWhole)
{
    facturacion(QStringLiteral("  actvaldk "));
    EXPECT_EQ(SettingsStore::LeeVar(QStringLiteral("VACTVAL")), "S");
    facturacion(QStringLiteral("DESACTVALDK"));
    EXPECT_EQ(SettingsStore::LeeVar(QStringLiteral("VACTVAL")), "N");
    // only the beginning of a command, an unknown word, nothing typed or a cancelled box:
    // nothing runs and nothing is said
    for (const char* palabra : {"ACTVALDKX", "ACTVAL", "BORRAR", ""}) facturacion(QString::fromLatin1(palabra));
    dialogs->answerCancel();
    GlobalM().ejecutar(QStringLiteral("MenuItem15"));
    EXPECT_EQ(SettingsStore::LeeVar(QStringLiteral("VACTVAL")), "N");
    EXPECT_EQ(dialogs->shown().size(), 7u);  // the seven command boxes, nothing else
    EXPECT_FALSE(dialogs->pendingAnswers());
}

// Items 5, 9 and 12 share the code 001 and item 9 has a document line: 12 goes with its
// branch rows, 5 (the first) and 9 (in use) stay. Nothing happens without a Yes.
TEST_F(InvoicingConsoleTest, DuplicateItemsGoOnlyWhenNothingRefersToThem)
{
    run("DROP INDEX IDX_MATERIAL_CODIGO");  // a database from before item codes were unique
    run({"INSERT INTO MATERIAL (MATID, CODIGO) VALUES (5, '001')",
         "INSERT INTO MATERIAL (MATID, CODIGO) VALUES (9, '001')",
         "INSERT INTO MATERIAL (MATID, CODIGO) VALUES (12, '001')",
         "INSERT INTO MATERIAL (MATID, CODIGO) VALUES (13, '002')",
         "INSERT INTO MATERIALSUC (MATID, SUCID, EXISTENC) VALUES (12, 1, 0)",
         "INSERT INTO DEMATBARRA (MATID, CODBARRA) VALUES (12, '7701')",
         "INSERT INTO KARDEX (KARDEXID, CODCOMP) VALUES (1, 'FV')",
         "INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID) VALUES (1, 1, 9)"});
    facturacion(QStringLiteral("borrarmat"), false);
    EXPECT_EQ(one("SELECT LIST(MATID) FROM (SELECT MATID FROM MATERIAL ORDER BY MATID)"), "5,9,12,13");

    facturacion(QStringLiteral("BORRARMAT"), true);
    EXPECT_EQ(one("SELECT LIST(MATID) FROM (SELECT MATID FROM MATERIAL ORDER BY MATID)"), "5,9,13");
    EXPECT_EQ(one("SELECT COUNT(*) FROM MATERIALSUC WHERE MATID = 12"), "0");
    EXPECT_EQ(one("SELECT COUNT(*) FROM DEMATBARRA WHERE MATID = 12"), "0");
    EXPECT_EQ(dialogs->lastText(), "Proceso Finalizado con Exito!!!");
}

// Third parties without movement go with their own rows; a party named by a document, a
// voucher line, a receivable or as another party's seller stays, and so do the system ones
// that documents refer to.
TEST_F(InvoicingConsoleTest, ThirdPartiesWithoutMovementGoAndTheOthersStay)
{
    run({"INSERT INTO TERCEROS (TERID, NIT, NITTRI) VALUES (10, '10', '10')",
         "INSERT INTO TERCEROS (TERID, NIT, NITTRI) VALUES (11, '11', '11')",
         "INSERT INTO TERCEROS (TERID, NIT, NITTRI) VALUES (12, '12', '12')",
         "INSERT INTO TERCEROS (TERID, NIT, NITTRI) VALUES (13, '13', '13')",
         "INSERT INTO TERCEROS (TERID, NIT, NITTRI) VALUES (14, '14', '14')",
         "INSERT INTO TERCEROS (TERID, NIT, NITTRI) VALUES (15, '15', '15')",
         "INSERT INTO TERCEROSSELF (TERID, VENDEDOR1) VALUES (10, 14)",
         "INSERT INTO KARDEX (KARDEXID, CODCOMP, CLIENTE) VALUES (1, 'FV', 11)",
         "INSERT INTO MOVI (MOVID, CODCOMP) VALUES (1, 'CC')",
         "INSERT INTO DEMOVI (DMVID, MOVID, TERID) VALUES (1, 1, 12)",
         "INSERT INTO DOCUMENTO (DOCUID, CODCOMP, TERID, TIPOIE) VALUES (2, 'FV', 13, 'I')"});
    facturacion(QStringLiteral("BORRARTER"), false);
    EXPECT_EQ(one("SELECT COUNT(*) FROM TERCEROS"), "8");

    facturacion(QStringLiteral("BORRARTER"), true);
    EXPECT_EQ(one("SELECT LIST(TERID) FROM (SELECT TERID FROM TERCEROS ORDER BY TERID)"), "1,11,12,13,14");
    EXPECT_EQ(one("SELECT COUNT(*) FROM TERCEROSSELF WHERE TERID = 10"), "0");
}

TEST_F(InvoicingConsoleTest, DuplicateNitsKeepTheFirstAndTheOnesInUse)
{
    run({"DROP INDEX IDX_TER_NIT",  // a database from before the unique NIT
         "INSERT INTO TERCEROS (TERID, NIT, NITTRI) VALUES (20, '900', 'A')",
         "INSERT INTO TERCEROS (TERID, NIT, NITTRI) VALUES (21, '900', 'B')",
         "INSERT INTO TERCEROS (TERID, NIT, NITTRI) VALUES (22, '900', 'C')",
         "INSERT INTO TERCEROS (TERID, NIT, NITTRI) VALUES (23, '901', 'D')",
         "INSERT INTO KARDEX (KARDEXID, CODCOMP, VENDEDOR) VALUES (1, 'FV', 22)"});
    facturacion(QStringLiteral("BORRARTERREP"), true);
    EXPECT_EQ(one("SELECT LIST(TERID) FROM (SELECT TERID FROM TERCEROS WHERE TERID >= 20 ORDER BY TERID)"), "20,22,23");
    EXPECT_EQ(dialogs->lastText(), "Proceso Finalizado con Exito!!!");
}

// A deletion the database refuses half-way ends the command with the database's error and
// nothing deleted: the command runs in one transaction.
TEST_F(InvoicingConsoleTest, ACommandThatFailsHalfWayChangesNothing)
{
    run({"INSERT INTO TERCEROS (TERID, NIT, NITTRI) VALUES (30, '30', '30')",
         "INSERT INTO TERCEROS (TERID, NIT, NITTRI) VALUES (31, '31', '31')",
         "INSERT INTO TERCEROS (TERID, NIT, NITTRI) VALUES (32, '32', '32')"});
    rechazar("TERCEROS", "DELETE", "OLD.TERID = 31");
    dialogs->answerInput(QStringLiteral("BORRARTER"));
    dialogs->answerYes();
    try {
        GlobalM().ejecutar(QStringLiteral("MenuItem15"));
        FAIL() << "el comando debía fallar";
    } catch (const db::DbError& e) {
        EXPECT_TRUE(e.contains("RECHAZO")) << e.text().toStdString();
    }
    EXPECT_EQ(one("SELECT COUNT(*) FROM TERCEROS"), "5");
}

// The items of the branch: created without prices, or from another branch's rows; the
// prices of the rows the branch has are overwritten only when asked.
TEST_F(InvoicingConsoleTest, TheItemsOfTheBranchFromNothingOrFromAnotherBranch)
{
    run({"INSERT INTO SUCURSAL (SUCID, CODSUC) VALUES (2, '02')",
         "INSERT INTO MATERIAL (MATID, CODIGO) VALUES (1, 'A')", "INSERT INTO MATERIAL (MATID, CODIGO) VALUES (2, 'B')",
         "INSERT INTO MATERIAL (MATID, CODIGO) VALUES (3, 'C')",
         "INSERT INTO MATERIALSUC (MATID, SUCID, EXISTENC, PRECIO1, PRECIOM5, PORIMPCONS) VALUES (1, 2, 7, 100, 90, 8)",
         "INSERT INTO MATERIALSUC (MATID, SUCID, EXISTENC, PRECIO1, PRECIOM5, PORIMPCONS) VALUES (2, 2, 7, 200, 180, "
         "4)",
         "INSERT INTO MATERIALSUC (MATID, SUCID, EXISTENC, PRECIO1) VALUES (2, 1, 5, 10)"});
    const QString filas = QStringLiteral(
        "SELECT LIST(MATID || ':' || CAST(COALESCE(EXISTENC, 0) AS INTEGER) || ':' || CAST(COALESCE(PRECIO1, 0) AS "
        "INTEGER) "
        "|| ':' || CAST(COALESCE(PRECIOM5, 0) AS INTEGER) || ':' || CAST(COALESCE(PORIMPCONS, 0) AS INTEGER), ' ') "
        "FROM (SELECT * FROM MATERIALSUC WHERE SUCID = 1 ORDER BY MATID)");

    dialogs->answerInput(QStringLiteral("ACTMATERIALSUC"));
    dialogs->answerCancel();
    GlobalM().ejecutar(QStringLiteral("MenuItem15"));
    EXPECT_EQ(one(filas), "2:5:10:0:0");

    // from branch 02 without updating prices: only the missing item 1, with its prices
    dialogs->answerInput(QStringLiteral("ACTMATERIALSUC"));
    dialogs->answerInput(QStringLiteral("02"));
    dialogs->answerNo();
    GlobalM().ejecutar(QStringLiteral("MenuItem15"));
    EXPECT_EQ(one(filas), "1:0:100:90:8 2:5:10:0:0");

    // updating prices: the rows of the branch take the other branch's prices, stock stays
    dialogs->answerInput(QStringLiteral("ACTMATERIALSUC"));
    dialogs->answerInput(QStringLiteral("02"));
    dialogs->answerYes();
    GlobalM().ejecutar(QStringLiteral("MenuItem15"));
    EXPECT_EQ(one(filas), "1:0:100:90:8 2:5:200:180:4");

    // no branch (or a code that is no branch): the missing items, without prices
    dialogs->answerInput(QStringLiteral("ACTMATERIALSUC"));
    dialogs->answerInput(QStringLiteral("77"));
    GlobalM().ejecutar(QStringLiteral("MenuItem15"));
    EXPECT_EQ(one(filas), "1:0:100:90:8 2:5:200:180:4 3:0:0:0:0");
    EXPECT_FALSE(dialogs->pendingAnswers());
}

TEST_F(InvoicingConsoleTest, KitchenOrdersAndPriceChangesNeedASupervisor)
{
    run("INSERT INTO GRUPMAT (GRUPMATID, CODIGO, CONSECOMAN) VALUES (1, 'G1', '0042')");
    TGlobalF& f = GlobalF();
    f.gPrecFijos = true;
    QStringList pedidos;
    bool concede = false;
    GlobalC().ganchoAutorizacion = [&](const QString& form, const QString& box, const QString& modo,
                                       const QString& texto) {
        pedidos << form + "|" + box + "|" + modo + "|" + texto;
        return concede;
    };
    facturacion(QStringLiteral("SETCOMANDAS"));
    facturacion(QStringLiteral("MODIPREC"));
    EXPECT_EQ(one("SELECT CONSECOMAN FROM GRUPMAT"), "0042");
    EXPECT_TRUE(f.gPrecFijos);
    EXPECT_EQ(
        pedidos,
        QStringList({"Inicializar Consecutivos de las Comandas|Contraseña|T|borrar los consecutivos de las comandas",
                     "Permitir Modificar Precios|Contraseña|T|Modificar Precios"}));

    concede = true;
    facturacion(QStringLiteral("SETCOMANDAS"));
    EXPECT_EQ(one("SELECT CONSECOMAN FROM GRUPMAT"), "0000");
    EXPECT_EQ(dialogs->lastText(), "Consecutivo de comandas Inicializado");
    facturacion(QStringLiteral("MODIPREC"));
    EXPECT_FALSE(f.gPrecFijos);
    EXPECT_EQ(dialogs->lastText(),
              "Puede Modificar Precios solo para esta Sesión. \nAl reiniciar la aplicación volverá a "
              "la configuración original.");
    const QStringList log = test::auditLines();
    EXPECT_TRUE(log.contains("Borra consecutivos de comanda  Suc.: 01"));
    EXPECT_TRUE(log.contains("Autorización para Modificar Precios.  Suc.: 01"));
    EXPECT_EQ(SettingsStore::LeeVar(QStringLiteral("GPRECFIJOS")), "");  // the stored setting is not touched
}

TEST_F(InvoicingConsoleTest, SwitchesOfTheConsole)
{
    TGlobalC& g = GlobalC();
    // the setting is created "S", then turns
    const std::pair<const char*, const char*> vueltas[] = {
        {"S", "Comando Activado Correctamente."}, {"N", "Comando Desactivado."}, {"S", "Comando Activado."}};
    for (const char* clave : {"CHILKAT", "IMPRESIONSP"})
        for (const auto& [valor, mensaje] : vueltas) {
            facturacion(QString::fromLatin1(clave));
            EXPECT_EQ(SettingsStore::LeeVar(QString::fromLatin1(clave)), valor) << clave;
            EXPECT_EQ(dialogs->lastText(), mensaje) << clave;
        }

    facturacion(QStringLiteral("WINMAX"));
    EXPECT_TRUE(g.gWinMax);
    EXPECT_EQ(dialogs->lastText(), "WINMAX Activado en True.  Las Ventanas DOS se ejecutaran Maximizadas");

    // the group of services by its code: a code that is no group, or nothing, clears it
    run("INSERT INTO GRUPMAT (GRUPMATID, CODIGO) VALUES (7, 'SER')");
    const std::pair<const char*, const char*> grupos[] = {
        {"SER", "7"}, {"XX", ""}, {"SER", "7"}, {"UN CODIGO MUY LARGO", ""}, {"", ""}};
    for (const auto& [codigo, valor] : grupos) {
        dialogs->answerInput(QStringLiteral("ACTGRUPSER"));
        dialogs->answerInput(QString::fromLatin1(codigo));
        GlobalM().ejecutar(QStringLiteral("MenuItem15"));
        EXPECT_EQ(SettingsStore::LeeVar(QStringLiteral("GCODGRUPSER")), valor) << codigo;
    }
    dialogs->answerInput(QStringLiteral("ACTGRUPSER"));
    dialogs->answerCancel();
    GlobalM().ejecutar(QStringLiteral("MenuItem15"));
    EXPECT_EQ(SettingsStore::LeeVar(QStringLiteral("GCODGRUPSER")), "");
}

// The commands that need a service or screen this version lacks say so.
TEST_F(InvoicingConsoleTest, CommandsWithoutTheirServiceSaySo)
{
    for (const char* palabra : {"CREARMATBOD", "ACTBASELINEA", "CAUSACION", "ENCRIPTA"}) {
        facturacion(QString::fromLatin1(palabra));
        EXPECT_EQ(dialogs->lastText(),
                  QStringLiteral("El comando %1 no está disponible en esta versión.").arg(palabra));
    }
}

// A posted remission is marked printed when the audit log holds its printing, written
// with or without the blank after "Suc.:".
TEST_F(InvoicingConsoleTest, PrintedRemissionsAreFoundInTheAuditLog)
{
    run(
        {"INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO, SUCID, FECHA, FECASENTAD) "
         "VALUES (1, 'RS', 'R1', '00000001', 1, '2024-03-01', '2024-03-01')",
         "INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO, SUCID, FECHA, FECASENTAD) "
         "VALUES (2, 'RS', 'R1', '00000002', 1, '2024-03-02', '2024-03-02')",
         "INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO, SUCID, FECHA, FECASENTAD) "
         "VALUES (3, 'RS', 'R1', '00000003', 1, '2024-03-03', '2024-03-03')",
         "INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO, SUCID, FECHA) "
         "VALUES (4, 'RS', 'R1', '00000004', 1, '2024-03-04')"});
    db::Connection& log = DatosCAux().IBCBDLog;
    for (const char* texto :
         {"Imprimir Remisión de Salida R1 00000001 Suc.: 01", "Imprimir Remisión de Salida R1 00000002 Suc.:01",
          "Imprimir Remisión de Salida R1 00000004 Suc.: 01"})
        db::Query(log, "INSERT INTO LOGAUDI (DOCUMENTO) VALUES (:D)").bind("D", texto).exec();
    facturacion(QStringLiteral("RSIMPRESA"));
    EXPECT_EQ(one("SELECT LIST(KARDEXID || COALESCE(IMPRESA, '-'), ' ') FROM (SELECT * FROM KARDEX ORDER BY KARDEXID)"),
              "1S 2S 3- 4-");
}

}  // namespace
}  // namespace qor
