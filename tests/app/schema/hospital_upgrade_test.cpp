// The structure set of the hospital kind: it runs twice on a fresh company database without a
// failure, seeds the health reference tables, and its data steps act as they should.

#include <QDir>
#include <QFile>

#include "app/schema/hospital_structure_upgrade.h"
#include "app/schema/reference_catalogue_rows.h"
#include "app/schema/schema_upgrader.h"
#include "app/schema/schema_version_check.h"
#include "app/schema/statement_set_runner.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

namespace qor {
namespace {

class HospitalUpgradeTest : public test::DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        setDuplicateCufeReportFolder(folder.file(QStringLiteral("Tempo")));
    }
    void TearDown() override { setDuplicateCufeReportFolder({}); }

    db::Connection& company() { return DatosCAux().IBCBDActual; }
    QString one(const QString& sql) { return test::scalar(company(), sql); }
    void exec(const QString& sql) { db::Query(company(), sql).exec(); }

    // The set run straight on its runner: the texts of its failures.
    QStringList upgrade()
    {
        StatementSetRunner runner(company(), StatementSetRunner::Mode::Upgrade);
        runHospitalStructureUpgrade(runner, &DatosCAux().IBCBDLog);
        return runner.failureTexts();
    }
};

TEST_F(HospitalUpgradeTest, RunsTwiceAndSeedsTheReferenceTables)
{
    const QStringList first = upgrade();
    EXPECT_TRUE(first.isEmpty()) << first.join("\n----\n").toStdString();
    const QStringList second = upgrade();
    EXPECT_TRUE(second.isEmpty()) << second.join("\n----\n").toStdString();
    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->lastText().toStdString();
    for (const HealthReferenceTable& t : healthReferenceTables())
        EXPECT_EQ(one(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t.table))), QString::number(t.rows.size()))
            << t.table;
    EXPECT_EQ(one("SELECT COUNT(*) FROM PAIS WHERE CODSISPRO IS NOT NULL"), "249");
    EXPECT_EQ(one("SELECT COUNT(*) FROM TIPOMEDICAMENTOSIST"), "5");
    EXPECT_EQ(one("SELECT COUNT(*) FROM OPERACION WHERE CODIGO STARTING WITH 'ME'"), "8");

    // the hospital program's file runs this set on opening the company
    UpgradeEnvironment env;
    env.versionFile = folder.file(QStringLiteral("TABLASQOR.inf"));
    env.programName = QStringLiteral("QORSALUD.EXE");
    env.buildDate = QDate(2026, 3, 10);
    SchemaVersionCheck::get().setUpgradeEnvironment(env);
    EXPECT_TRUE(SchemaVersionCheck::get().VerifVersion());
    EXPECT_EQ(SettingsStore::LeeVar("ACTUALIZAHOSPITAL"), "10/03/2026");
    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->lastText().toStdString();
}

TEST_F(HospitalUpgradeTest, FirstHalfDataSteps)
{
    // two invoices sharing a CUFE, flags stored as text by an older version
    exec("ALTER TABLE FACTSER DROP TIPOFAC_FLAG");
    exec("ALTER TABLE FACTSER ADD TIPOFAC_FLAG VARCHAR(1)");
    exec("CREATE INDEX IDX_VIEJO_TIPOFAC ON FACTSER (TIPOFAC_FLAG)");
    exec("INSERT INTO FACTSER (FACTSERID, CODCOMP, CODPREFIJO, NUMERO, CODCOMPCODPREFIJONUMERO, CUFE, CUFE_FLAG) "
         "VALUES (1, 'FV', '01', '00000001', 'FV0100000001', 'ABC', 1)");
    exec("INSERT INTO FACTSER (FACTSERID, CODCOMP, CODPREFIJO, NUMERO, CODCOMPCODPREFIJONUMERO, CUFE, CUFE_FLAG) "
         "VALUES (2, 'FV', '01', '00000002', 'FV0100000002', 'ABC', 1)");
    exec("INSERT INTO FACTSER (FACTSERID, CODCOMP, CODPREFIJO, NUMERO, CODCOMPCODPREFIJONUMERO, CUFE, CUFE_FLAG) "
         "VALUES (3, 'FV', '01', '00000003', 'FV0100000003', 'XYZ', 1)");
    // payment types of the former list, a contract of type "09"
    exec("DELETE FROM TIPOPAGO");
    for (int i = 1; i <= 12; ++i)
        exec(QStringLiteral("INSERT INTO TIPOPAGO (TIPOPAGOID, CODIGO) VALUES (%1, '%2')").arg(100 + i).arg(i, 2, 10, QLatin1Char('0')));
    exec("INSERT INTO CONTRATO (CONTAID, TIPOPAGOID) VALUES (1, 109)");
    exec("INSERT INTO CONTRATO (CONTAID, TIPOPAGOID) VALUES (2, 112)");
    // a clinical history with its texts still in HISTOCLINICA
    exec("INSERT INTO HISTOCLINICA (HISTORIAID, MOTIVO, FORMUMEDI) VALUES (1, 'Dolor de cabeza', 'Acetaminofen')");

    EXPECT_TRUE(upgrade().isEmpty());
    const QString report = folder.file(QStringLiteral("Tempo/facturasHos.txt"));
    ASSERT_FALSE(dialogs->shown().empty());
    EXPECT_EQ(dialogs->shown().front().text,
              QStringLiteral("Revisar en %1, Facturas Pendiente por CUFE.").arg(QDir::toNativeSeparators(report)));
    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines, QStringList({"FACTURAS PENDIENTES POR CUFE", "FV0100000001", "FV0100000002"}));
    EXPECT_EQ(one("SELECT LIST(COALESCE(CUFE, '-'), ',') FROM (SELECT CUFE FROM FACTSER ORDER BY FACTSERID)"), "-,-,XYZ");
    EXPECT_EQ(test::auditLines().filter("CUFE repetido ABC").size(), 2);
    EXPECT_EQ(one("SELECT RDB$UNIQUE_FLAG FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IDXCUFEHOSP'"), "1");
    // the text flag is a small integer again, its old index gone
    EXPECT_EQ(one("SELECT F.RDB$FIELD_TYPE FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F "
                  "ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = 'FACTSER' "
                  "AND RF.RDB$FIELD_NAME = 'TIPOFAC_FLAG'"),
              "7");
    EXPECT_EQ(one("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IDX_VIEJO_TIPOFAC'"), "0");
    // the payment types merged: contracts moved, the former types gone
    EXPECT_EQ(one("SELECT LIST(P.CODIGO, ',') FROM (SELECT T.CODIGO FROM CONTRATO C JOIN TIPOPAGO T "
                  "ON T.TIPOPAGOID = C.TIPOPAGOID ORDER BY C.CONTAID) P"),
              "02,04");
    EXPECT_EQ(one("SELECT COUNT(*) FROM TIPOPAGO WHERE CODIGO BETWEEN '06' AND '12'"), "0");
    EXPECT_EQ(one("SELECT DESCRIPCION FROM TIPOPAGO WHERE CODIGO = '03'"), "Pago por capitación");
    // the history's texts moved to their own table before they left HISTOCLINICA
    EXPECT_EQ(one("SELECT MOTIVO || '|' || FORMUMEDI FROM HISTOCLINICASELF WHERE HISTORIAID = 1"),
              "Dolor de cabeza|Acetaminofen");
    EXPECT_EQ(one("SELECT COUNT(*) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = 'HISTOCLINICA' "
                  "AND RDB$FIELD_NAME = 'MOTIVO'"),
              "0");

    // the next run finds nothing to release and copies nothing again
    dialogs->clear();
    exec("UPDATE HISTOCLINICASELF SET MOTIVO = 'Cambiado'");
    EXPECT_TRUE(upgrade().isEmpty());
    EXPECT_TRUE(dialogs->shown().empty());
    EXPECT_EQ(one("SELECT MOTIVO FROM HISTOCLINICASELF WHERE HISTORIAID = 1"), "Cambiado");
}

TEST_F(HospitalUpgradeTest, SecondHalfTriggersAndChecks)
{
    exec("INSERT INTO CONSENINF (CONSENINFID, ACUDIENTEID) VALUES (1, NULL)");
    EXPECT_TRUE(upgrade().isEmpty());
    EXPECT_EQ(SettingsStore::LeeVar("GCONSENINFNULLACUDIENTEID"), "S");

    // names of patients: an empty second name keeps its separating blanks
    exec("INSERT INTO USUAHOSP (USUAHOSID, NOMBRE1, APELL1) VALUES (1, 'ANA', 'PEREZ')");
    EXPECT_EQ(one("SELECT '[' || NOM1NOM2APELL1APELL2 || ']' FROM USUAHOSP WHERE USUAHOSID = 1"), "[ANA  PEREZ ]");
    // service records keep their review flag
    exec("INSERT INTO RIPCONSUL (RIPCID, REVISADO, CODCOMP, CODPREFIJO, NUMFACT) VALUES (1, 'N', 'FV', '01', '7')");
    exec("INSERT INTO RIPCONSUL (RIPCID, REVISADO) VALUES (2, 'S')");
    EXPECT_EQ(one("SELECT LIST(REVISADO_FLAG || CODCOMPCODPREFIJONUMFACT, ',') FROM (SELECT * FROM RIPCONSUL ORDER BY RIPCID)"),
              "0FV017,1");
    EXPECT_EQ(one("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IDXREVISADOFLAG'"), "RIPCONSUL");
    // a service invoice with a blank number is refused
    EXPECT_THROW(exec("INSERT INTO FACTSER (FACTSERID, CODCOMP, NUMERO) VALUES (9, 'FV', '  ')"), db::DbError);

    // the guardian column is rebuilt once: a second run leaves the table alone
    exec("ALTER TABLE CONSENINF DROP CONSTRAINT REL_ACU_CONSENINF");
    EXPECT_TRUE(upgrade().isEmpty());
    EXPECT_EQ(one("SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_NAME = 'REL_ACU_CONSENINF'"), "0");
}

}  // namespace
}  // namespace qor
