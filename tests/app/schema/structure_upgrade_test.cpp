// The structure version check and the upgrade of a company database: when it runs, that it
// runs again and again without a message, that a failed statement leaves the upgrade to be
// done again, and that two workstations never upgrade one database at the same time.

#include <QFile>

#include "app/schema/schema_upgrader.h"
#include "app/schema/schema_version_check.h"
#include "app/schema/statement_set_runner.h"
#include "app/schema/upgrade_lock.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

namespace qor {
namespace {

class StructureUpgradeTest : public test::DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        env.versionFile = folder.file(QStringLiteral("TABLASQOR.inf"));
        env.programName = QStringLiteral("QOR.EXE");
        env.buildDate = QDate(2026, 3, 10);
        SchemaVersionCheck::get().setUpgradeEnvironment(env);
    }

    db::Connection& company() { return DatosCAux().IBCBDActual; }
    QString one(const QString& sql) { return test::scalar(company(), sql); }
    void exec(const QString& sql) { db::Query(company(), sql).exec(); }
    QString setting(const QString& key) { return SettingsStore::LeeVar(key); }
    void writeVersionFile(const QString& text)
    {
        QFile f(env.versionFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text));
        f.write(text.toUtf8());
    }
    bool check()
    {
        GlobalC().gUsersConnectedBD = false;
        return SchemaVersionCheck::get().VerifVersion();
    }
    void build(const QDate& d)
    {
        env.buildDate = d;
        SchemaVersionCheck::get().setUpgradeEnvironment(env);
    }

    UpgradeEnvironment env;
};

TEST_F(StructureUpgradeTest, UpgradeRunsTwiceWithoutAMessageAndStampsTheBuildDate)
{
    // the index of the prefixes marked for electronic invoicing: a new company has it, and
    // the set gives it to a database that lacks it
    const QString indicePrefijos = QStringLiteral(
        "SELECT LIST(TRIM(I.RDB$RELATION_NAME) || '.' || TRIM(S.RDB$FIELD_NAME)) FROM RDB$INDICES I "
        "JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = I.RDB$INDEX_NAME WHERE I.RDB$INDEX_NAME = 'IDX_FACTELECT_PREF'");
    EXPECT_EQ(one(indicePrefijos), "PREFIJO.FACTELECTRONICA");
    exec("DROP INDEX IDX_FACTELECT_PREF");
    EXPECT_TRUE(check());
    EXPECT_EQ(one(indicePrefijos), "PREFIJO.FACTELECTRONICA");
    EXPECT_EQ(setting("ACTUALIZADAM2020"), "10/03/2026");
    EXPECT_EQ(setting("GENVIAPDF"), "N");
    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->lastText().toStdString();

    exec("UPDATE VARIOS SET CONTENIDO = 'S' WHERE VARIAB = 'GENVIAPDF'");
    build(QDate(2026, 3, 11));  // a newer program: the set runs again on the upgraded database
    EXPECT_TRUE(check());
    EXPECT_EQ(setting("ACTUALIZADAM2020"), "11/03/2026");
    EXPECT_EQ(setting("GENVIAPDF"), "N");
    EXPECT_EQ(one(indicePrefijos), "PREFIJO.FACTELECTRONICA");
    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->lastText().toStdString();
    EXPECT_FALSE(GlobalC().gUsersConnectedBD);
}

// A company from before the document companions and keys gets them, without a message.
TEST_F(StructureUpgradeTest, AnOlderCompanyGetsTheDocumentCompanionsAndKeys)
{
    db::runSqlScript(company(), R"(
        ALTER TABLE DEKARDEX DROP CONSTRAINT REL_KARDEX_DEKARDEX;
        ALTER TABLE KARDEXSELF DROP CONSTRAINT REL_KARDEX_KARDEXSELF;
        ALTER TABLE DEKARDEXSELF DROP CONSTRAINT REL_DEKARDEX_DEKARDEXSELF;
        ALTER TABLE DEKARDEXCP DROP CONSTRAINT REL_DEKARDEX_DEKARDEXCP;
        ALTER TABLE KARDEX DROP CONSTRAINT REL_TERCEROS_KARDEX;
        DROP INDEX IDX_KARDEX_NUMERO;
        DROP TABLE DEKARDEXFP;
        DROP TABLE DEKARDEXDTO;
        DROP TABLE DEKARDEXELSELF;
        DROP TABLE DEKARDEXEL;
        DROP GENERATOR DEKARDEXFPID_GEN;
        DROP GENERATOR DEKARDEXDTOID_GEN;
        DROP GENERATOR DEKARDEXELID_GEN;
    )");
    EXPECT_TRUE(check());
    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->lastText().toStdString();
    EXPECT_EQ(one("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME IN "
                "('DEKARDEXFP', 'DEKARDEXDTO', 'DEKARDEXEL', 'DEKARDEXELSELF')"),
              "4");
    EXPECT_EQ(one("SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_NAME IN "
                "('REL_KARDEX_DEKARDEX', 'REL_KARDEX_KARDEXSELF', 'REL_TERCEROS_KARDEX', 'REL_KARDEX_DEKARDEXFP')"),
              "4");
    EXPECT_EQ(one("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IDX_KARDEX_NUMERO'"), "1");
}

TEST_F(StructureUpgradeTest, AnOlderCompanyGetsTheTablesThatCameLater)
{
    db::runSqlScript(company(), R"(
        DROP TABLE DEFPTASA;
        DROP GENERATOR DEFPTASAID_GEN;
        ALTER TABLE OFICINA DROP CODCIUDADAPI;
        DROP TABLE HISTOSUSP;
        DROP GENERATOR HISTOSUSPID_GEN;
        DROP TABLE DENTALMA;
        DROP TABLE ENTALMA;
        DROP GENERATOR ENTALMAID_GEN;
    )");
    EXPECT_TRUE(check());
    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->lastText().toStdString();
    EXPECT_EQ(one("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME IN "
                  "('DEFPTASA', 'HISTOSUSP', 'ENTALMA', 'DENTALMA')"),
              "4");
    EXPECT_EQ(one("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'OFICINA' "
                  "AND RDB$FIELD_NAME = 'CODCIUDADAPI'"),
              "1");
    EXPECT_EQ(one("SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME IN ('SET_ENTALMALLAVE', 'SET_HISTOSUSPLLAVE')"),
              "2");
}

TEST_F(StructureUpgradeTest, FailedStatementLeavesTheUpgradeUnstamped)
{
    exec("DROP TABLE LINEA");  // a statement of the set now fails for a reason not tolerated
    EXPECT_TRUE(check());
    EXPECT_EQ(setting("ACTUALIZADAM2020"), "");
    ASSERT_GE(dialogs->shown().size(), 2u);
    EXPECT_TRUE(dialogs->shown().front().text.contains("LINEA"));
    EXPECT_TRUE(dialogs->lastText().startsWith("La actualización de la estructura de la Base de Datos no terminó"));
    EXPECT_TRUE(test::auditLines().join("\n").contains("Actualización de estructura incompleta"));

    exec("CREATE TABLE LINEA (LINEAID INTEGER NOT NULL PRIMARY KEY, LINEA VARCHAR(5))");
    dialogs->clear();
    EXPECT_TRUE(check());
    EXPECT_EQ(setting("ACTUALIZADAM2020"), "10/03/2026");
    EXPECT_EQ(one("SELECT F.RDB$CHARACTER_LENGTH FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F "
                  "ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = 'LINEA' "
                  "AND RF.RDB$FIELD_NAME = 'LINEA'"),
              "10");
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(StructureUpgradeTest, StoredDateDecidesWhetherTheSetRuns)
{
    struct Case {
        const char* stored;
        bool runs;
    } cases[] = {{"S", true}, {"", true}, {"09/03/2026", true}, {"10/03/2026", false}, {"11/03/2026", false}};
    for (const Case& c : cases) {
        SettingsStore::GrabaVar("ACTUALIZADAM2020", c.stored);
        SettingsStore::GrabaVar("GENVIAPDF", "S");
        EXPECT_TRUE(check());
        EXPECT_EQ(setting("GENVIAPDF"), c.runs ? "N" : "S") << c.stored;
    }
    EXPECT_EQ(storedUpgradeDate("S"), QDate(2019, 1, 1));
    EXPECT_EQ(storedUpgradeDate("31/02/2020"), QDate(2019, 1, 1));

    // a program file outside the kind table never upgrades
    SettingsStore::GrabaVar("ACTUALIZADAM2020", "");
    env.programName = QStringLiteral("OTRO.EXE");
    SchemaVersionCheck::get().setUpgradeEnvironment(env);
    EXPECT_TRUE(check());
    EXPECT_EQ(setting("ACTUALIZADAM2020"), "");
}

TEST_F(StructureUpgradeTest, VersionFileAgainstTheDatabaseVersion)
{
    // an empty database version takes the file's; from 20191001 on the date test decides
    exec("DELETE FROM VARIOS WHERE VARIAB = 'VERSION'");
    writeVersionFile("# versiones\n  version= 20200115 \nVERSION=20000101\n");
    EXPECT_TRUE(check());
    EXPECT_EQ(GlobalC().gversionqor, "20200115");
    EXPECT_EQ(setting("VERSION"), "20200115");
    EXPECT_EQ(setting("ACTUALIZADAM2020"), "10/03/2026");

    // an older database opens without upgrade when the file says so, else it is refused
    struct Case {
        const char* file;
        bool opens;
    } cases[] = {{"VERSION=20190901", true}, {"VERSION=20191023", true}, {"VERSION=20191101", false}};
    SettingsStore::GrabaVar("VERSION", "20190901");
    SettingsStore::GrabaVar("ACTUALIZADAM2020", "");
    for (const Case& c : cases) {
        dialogs->clear();
        writeVersionFile(c.file);
        EXPECT_EQ(check(), c.opens) << c.file;
        if (!c.opens) {
            EXPECT_EQ(dialogs->lastText(), "La version (20191101) de TABLASQOR es diferente a version actual (20190901) "
                                           "en la base de datos.");
        }
    }
    EXPECT_EQ(setting("ACTUALIZADAM2020"), "");
}

TEST_F(StructureUpgradeTest, OtherWorkstationUpgradingStopsTheUpgrade)
{
    db::Connection other(QStringLiteral("OTRA"));
    other.setParams(company().params());
    other.open();
    {
        UpgradeLock theirs(other);
        ASSERT_TRUE(theirs.acquire(QStringLiteral("CAJA2")));
        UpgradeLock mine(company());
        EXPECT_FALSE(mine.acquire(QStringLiteral("CAJA1")));

        EXPECT_TRUE(check());
        EXPECT_TRUE(GlobalC().gUsersConnectedBD);
        EXPECT_EQ(setting("ACTUALIZADAM2020"), "");
        EXPECT_TRUE(dialogs->lastText().startsWith("Otra estación está actualizando"));
        theirs.release();  // the other workstation is done
    }
    other.close();
    dialogs->clear();
    EXPECT_TRUE(check());  // now this one may
    EXPECT_FALSE(GlobalC().gUsersConnectedBD);
    EXPECT_EQ(setting("ACTUALIZADAM2020"), "10/03/2026");
}

TEST_F(StructureUpgradeTest, AttachmentsWithStatementsStopTheUpgrade)
{
    db::Connection idle(QStringLiteral("INACTIVA"));
    idle.setParams(company().params());
    idle.open();
    SchemaUpgrader upgrader(env.buildDate);
    EXPECT_EQ(upgrader.otherAttachmentsMessage(InstallationKind::Main), "");  // no statements: no stop

    db::Connection busy(QStringLiteral("OCUPADA"));
    busy.setParams(company().params());
    busy.open();
    db::Query q(busy, QStringLiteral("SELECT COUNT(*) FROM VARIOS"));
    q.open();  // its statement stays prepared
    EXPECT_TRUE(check());
    EXPECT_TRUE(GlobalC().gUsersConnectedBD);
    EXPECT_EQ(setting("ACTUALIZADAM2020"), "");
    const QString text = dialogs->lastText();
    EXPECT_TRUE(text.startsWith("Por favor, cierre todas las conexiones a la Base de Datos para continuar.\r\n\r\n"));
    EXPECT_TRUE(text.contains("Statements Activos: ")) << text.toStdString();
    EXPECT_EQ(text.count("Dirección IP: "), 1);
    // the administration kind checks no attachments
    EXPECT_EQ(upgrader.otherAttachmentsMessage(InstallationKind::Administration), "");
    busy.close();
    idle.close();
}

TEST_F(StructureUpgradeTest, ToleratedErrorsAreTheAlreadyDoneFamily)
{
    EXPECT_TRUE(isToleratedUpgradeError("unsuccessful metadata update\n-Index IDX_X already exists"));
    EXPECT_TRUE(isToleratedUpgradeError("violation of PRIMARY or UNIQUE KEY constraint \"PK_MANDATO\""));
    EXPECT_TRUE(isToleratedUpgradeError("attempt to STORE DUPLICATE value"));
    EXPECT_TRUE(isToleratedUpgradeError("New size specified for column A must be at least 10 characters."));
    EXPECT_FALSE(isToleratedUpgradeError("Table unknown\n-LINEA"));
    EXPECT_FALSE(isToleratedUpgradeError("lock conflict on no wait transaction"));
}

TEST_F(StructureUpgradeTest, OneTimeDataFixes)
{
    // the literal key "G%ICUI" moves to GPORCICUI; a key that only looks like it stays
    exec("INSERT INTO VARIOS (VARIAB, CONTENIDO) VALUES ('G%ICUI', '15')");
    exec("INSERT INTO VARIOS (VARIAB, CONTENIDO) VALUES ('GXICUI', '20')");
    // an additional-cost purchase names the invoice it belongs to in its observation
    SettingsStore::GrabaVar("GPREFIJOAD", "CA");
    exec("INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO) VALUES (1, 'FC', '01', '00000123')");
    exec("INSERT INTO KARDEXSELF (KARDEXID) VALUES (1)");
    exec("INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO, OBSERV) "
         "VALUES (2, 'FC', 'CA', '00000001', 'Fletes de la FC0100000123 del proveedor')");
    // a name is cut at 12 characters; one that names no invoice links nothing
    exec("INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO, OBSERV) "
         "VALUES (3, 'FC', 'CA', '00000002', 'Seguro FC0100000123-B')");
    exec("INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO, OBSERV) "
         "VALUES (4, 'FC', 'CA', '00000003', 'Seguro FC010000012 del mes')");
    exec("DELETE FROM VARIOS WHERE VARIAB = 'GACTCOSTADICOMPRAS'");
    exec("UPDATE DEKARDEX SET PRIORIDAD = NULL");
    exec("INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID) VALUES (1, 1)");

    EXPECT_TRUE(check());
    EXPECT_EQ(setting("GPORCICUI"), "15");
    EXPECT_EQ(one("SELECT COUNT(*) FROM VARIOS WHERE VARIAB = 'G%ICUI'"), "0");
    EXPECT_EQ(setting("GXICUI"), "20");
    EXPECT_EQ(one("SELECT FACTCOMPRAKDXID FROM KARDEX WHERE KARDEXID = 2"), "1");
    EXPECT_EQ(one("SELECT FACTCOMPRAKDXID FROM KARDEX WHERE KARDEXID = 3"), "1");
    EXPECT_EQ(one("SELECT COALESCE(FACTCOMPRAKDXID, 0) FROM KARDEX WHERE KARDEXID = 4"), "0");
    EXPECT_EQ(setting("GACTCOSTADICOMPRAS"), "S");
    EXPECT_EQ(one("SELECT PRIORIDAD FROM DEKARDEX WHERE DEKARDEXID = 1"), "2");

    // the link runs once per database
    exec("UPDATE KARDEX SET FACTCOMPRAKDXID = NULL");
    build(QDate(2026, 3, 12));
    EXPECT_TRUE(check());
    EXPECT_EQ(one("SELECT COALESCE(FACTCOMPRAKDXID, 0) FROM KARDEX WHERE KARDEXID = 2"), "0");
    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->lastText().toStdString();
}

TEST_F(StructureUpgradeTest, VouchersKeepNoIndexThatAnotherAlreadyHolds)
{
    const QString dobles = "SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME IN "
                           "('IDX_DEMOVI_MOVID', 'IDX_DEMOVI_PUCID', 'IDXMOVFECASENT')";
    EXPECT_EQ(one(dobles), "0");  // a new database never had them
    // a database of an earlier version carries them beside the indexes that hold them
    exec("CREATE INDEX IDX_DEMOVI_MOVID ON DEMOVI (MOVID)");
    exec("CREATE INDEX IDX_DEMOVI_PUCID ON DEMOVI (PUCID)");
    exec("CREATE INDEX IDXMOVFECASENT ON MOVI (FECASENT)");
    EXPECT_TRUE(check());
    EXPECT_EQ(one(dobles), "0");
    EXPECT_EQ(one("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IDXFECASENTFECHPERSUC'"), "1");
    EXPECT_EQ(one("SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS WHERE RDB$RELATION_NAME = 'DEMOVI' "
                  "AND RDB$CONSTRAINT_NAME IN ('REL_MOVI_DEMOVI', 'REL_PUC_DEMOVI')"),
              "2");
    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->lastText().toStdString();
}

TEST_F(StructureUpgradeTest, BalanceRoutinesOfAnEarlierVersionAreReplaced)
{
    // an earlier version: the voucher's procedure went line by line, and the shared one was missing
    exec("CREATE OR ALTER PROCEDURE SALCUENTAS_LINEA (SUCID INTEGER, AREADID INTEGER, CENID INTEGER, TERID INTEGER, "
         "PUCID INTEGER, PERIODO VARCHAR(2), TIPOCD VARCHAR(1), VALOR DOUBLE PRECISION) AS BEGIN END");
    exec("CREATE OR ALTER PROCEDURE SALCUENTAS_COMPROBANTE (MOVID INTEGER, SUCID INTEGER, AREADID INTEGER, "
         "PERIODO VARCHAR(2), SIGNO SMALLINT) AS BEGIN EXECUTE PROCEDURE SALCUENTAS_LINEA (1, 1, 1, 1, 1, '01', 'D', 0); END");
    exec("DROP PROCEDURE SALCUENTAS_APLICAR");
    EXPECT_TRUE(check());
    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->lastText().toStdString();
    const QString fuente = "SELECT COUNT(*) FROM RDB$PROCEDURES WHERE RDB$PROCEDURE_NAME = '%1' "
                           "AND RDB$PROCEDURE_SOURCE CONTAINING 'SALCUENTAS_APLICAR'";
    EXPECT_EQ(one(fuente.arg("SALCUENTAS_LINEA")), "1");
    EXPECT_EQ(one(fuente.arg("SALCUENTAS_COMPROBANTE")), "1");
}

TEST_F(StructureUpgradeTest, ComputedDocumentCodeBecomesAStoredColumn)
{
    // a database of the time when the document code was a computed column
    exec("DROP TRIGGER SET_KARDEX_COMPPREFIJONUMERO");
    exec("DROP INDEX IDXCODCOMPCODPREFIJONUMERO");
    exec("ALTER TABLE KARDEX DROP CODCOMPCODPREFIJONUMERO");
    exec("ALTER TABLE KARDEX ADD CODCOMPCODPREFIJONUMERO COMPUTED BY (CODCOMP || CODPREFIJO || NUMERO)");
    exec("INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO) VALUES (1, 'FV', '00', '00000077')");

    EXPECT_TRUE(check());
    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->lastText().toStdString();
    EXPECT_EQ(setting("ACTUALIZADAM2020"), "10/03/2026");
    EXPECT_EQ(one("SELECT COUNT(*) FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                  "WHERE RF.RDB$RELATION_NAME = 'KARDEX' AND RF.RDB$FIELD_NAME = 'CODCOMPCODPREFIJONUMERO' "
                  "AND F.RDB$COMPUTED_SOURCE IS NULL"),
              "1");
    EXPECT_EQ(one("SELECT CODCOMPCODPREFIJONUMERO FROM KARDEX WHERE KARDEXID = 1"), "FV0000000077");
    exec("UPDATE KARDEX SET NUMERO = '00000078' WHERE KARDEXID = 1");
    EXPECT_EQ(one("SELECT CODCOMPCODPREFIJONUMERO FROM KARDEX WHERE KARDEXID = 1"), "FV0000000078");
}

}  // namespace
}  // namespace qor
