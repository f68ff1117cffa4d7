// A company database from before the document companions and keys gets them from the
// structure upgrade, without a message.

#include <gtest/gtest.h>

#include "app/schema/schema_version_check.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/sql_script.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

using namespace qor;

namespace {

class DocumentTablesUpgradeTest : public test::DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        env.versionFile = folder.file(QStringLiteral("TABLASQOR.inf"));
        env.programName = QStringLiteral("QOR.EXE");
        env.buildDate = QDate(2026, 3, 10);
        SchemaVersionCheck::get().setUpgradeEnvironment(env);
    }
    db::Connection& c() { return DatosCAux().IBCBDActual; }
    QString q(const QString& sql) { return test::scalar(c(), sql); }

    UpgradeEnvironment env;
};

}  // namespace

TEST_F(DocumentTablesUpgradeTest, AnOlderCompanyGetsTheCompanionsAndTheKeys)
{
    db::runSqlScript(c(), R"(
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
    GlobalC().gUsersConnectedBD = false;
    EXPECT_TRUE(SchemaVersionCheck::get().VerifVersion());
    EXPECT_TRUE(dialogs->shown().empty()) << dialogs->lastText().toStdString();
    EXPECT_EQ(q("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME IN "
                "('DEKARDEXFP', 'DEKARDEXDTO', 'DEKARDEXEL', 'DEKARDEXELSELF')"),
              "4");
    EXPECT_EQ(q("SELECT COUNT(*) FROM RDB$RELATION_CONSTRAINTS WHERE RDB$CONSTRAINT_NAME IN "
                "('REL_KARDEX_DEKARDEX', 'REL_KARDEX_KARDEXSELF', 'REL_TERCEROS_KARDEX', 'REL_KARDEX_DEKARDEXFP')"),
              "4");
    EXPECT_EQ(q("SELECT COUNT(*) FROM RDB$INDICES WHERE RDB$INDEX_NAME = 'IDX_KARDEX_NUMERO'"), "1");
}
