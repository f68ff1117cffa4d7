#include <gtest/gtest.h>

#include "core/lib/lib.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/query.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::db;

namespace {

class SettingsStoreTest : public test::DbTest {
protected:
    void SetUp() override { openStandardDatabases(); }
};

TEST_F(SettingsStoreTest, CompanyKeysAreUpperCasedAndValuesKeptAsWritten)
{
    EXPECT_EQ(SettingsStore::LeeVar("GNUNCAESCRITA"), "");
    const QString tricky = QString::fromUtf8("O'Neil -- /* línea\nsegunda */");
    SettingsStore::GrabaVar("grutausuMARIA", tricky);
    EXPECT_EQ(SettingsStore::LeeVar("GRUTAUSUMARIA"), tricky);
    EXPECT_EQ(SettingsStore::LeeVar("grutausumaria"), tricky);
    EXPECT_EQ(test::scalar(DatosCAux().IBCBDActual, "SELECT VARIAB FROM VARIOS WHERE UPPER(VARIAB) = 'GRUTAUSUMARIA'"), "GRUTAUSUMARIA");

    SettingsStore::GrabaVar("GMODULOACTIVO", "1");
    SettingsStore::GrabaVar("GMODULOACTIVO", "3");
    EXPECT_EQ(SettingsStore::LeeVar("GMODULOACTIVO"), "3");
    SettingsStore::GrabaVar("GMODULOACTIVO", "");
    EXPECT_EQ(SettingsStore::LeeVar("GMODULOACTIVO"), "");
    EXPECT_EQ(test::scalar(DatosCAux().IBCBDActual, "SELECT COUNT(*) FROM VARIOS WHERE VARIAB = 'GMODULOACTIVO'"), "1");
    EXPECT_TRUE(dialogs->shown().empty());
}

TEST_F(SettingsStoreTest, AdministrationKeysAreCaseSensitive)
{
    SettingsStore::GrabaVarAd("ULTEMP", "01");
    SettingsStore::GrabaVarAd("ultemp", "02");
    EXPECT_EQ(SettingsStore::LeeVarAd("ULTEMP"), "01");
    EXPECT_EQ(SettingsStore::LeeVarAd("ultemp"), "02");
    EXPECT_EQ(SettingsStore::LeeVarAd("Ultemp"), "");
    EXPECT_EQ(SettingsStore::LeeVar("ULTEMP"), "");  // a different database
}

TEST_F(SettingsStoreTest, LocalLookupSeesTheLoadedRowsOnly)
{
    SettingsStore::GrabaVar("GPROV_TEC_FEL", "2");
    SettingsStore::CargarVariablesLocales();
    SettingsStore::GrabaVar("GDESPUES", "S");
    EXPECT_EQ(SettingsStore::LeeVarLocal("gprov_tec_fel"), "2");
    EXPECT_EQ(SettingsStore::LeeVarLocal("GDESPUES"), "");
}

TEST_F(SettingsStoreTest, WriteInsideAPostingFollowsItsTransaction)
{
    Connection& company = DatosCAux().IBCBDActual;
    company.setWorkTransaction(&GlobalC().IBCTD);  // as after login
    Lib().StartTr(company, GlobalC().IBCTD);
    SettingsStore::GrabaVar("GCONSECTEMP", "41");
    EXPECT_EQ(SettingsStore::LeeVar("GCONSECTEMP"), "41");  // seen inside the posting
    EXPECT_TRUE(Lib().HacerRollback(GlobalC().IBCTD));
    EXPECT_EQ(SettingsStore::LeeVar("GCONSECTEMP"), "");

    SettingsStore::GrabaVar("GCONSECTEMP", "42");  // outside a posting: committed at once
    Connection other("OTRA");
    other.setParams(company.params());
    other.open();
    EXPECT_EQ(test::scalar(other, "SELECT CONTENIDO FROM VARIOS WHERE VARIAB = 'GCONSECTEMP'"), "42");
}

TEST_F(SettingsStoreTest, FailedWritesAreReportedNotDropped)
{
    // another workstation holds the row: the write gives up after its retries and says so
    SettingsStore::GrabaVar("GBLOQUEADA", "1");
    Connection other("OTRA");
    other.setParams(DatosCAux().IBCBDActual.params());
    other.open();
    other.setAutoCommit(false);
    Transaction holder(other, "OTRA_TR");
    holder.start();
    Query(other, "UPDATE VARIOS SET CONTENIDO = '2' WHERE VARIAB = 'GBLOQUEADA'", &holder).exec();

    SettingsStore::GrabaVar("GBLOQUEADA", "3");
    ASSERT_EQ(dialogs->shown().size(), 1u);
    EXPECT_EQ(dialogs->shown()[0].kind, ui::MessageKind::Error);
    EXPECT_TRUE(dialogs->lastText().contains("GBLOQUEADA"));
    holder.rollback();
    EXPECT_EQ(SettingsStore::LeeVar("GBLOQUEADA"), "1");

}

TEST_F(SettingsStoreTest, AValueTheSettingCannotHoldSaysSo)
{
    struct Case {
        QString value, message;
    } cases[] = {
        {QString(401, 'x'), "El texto es demasiado largo para el campo: admite 400 caracteres y tiene 401."},
        {QString::fromUtf8("ruta 📁"), "El texto tiene un carácter que la base de datos no admite"},
    };
    for (const Case& c : cases) {
        dialogs->clear();
        EXPECT_FALSE(SettingsStore::GrabaVar("GRUTAPRUEBA", c.value));
        ASSERT_EQ(dialogs->shown().size(), 1u);
        EXPECT_EQ(dialogs->shown()[0].kind, ui::MessageKind::Error);
        EXPECT_TRUE(dialogs->lastText().startsWith(c.message)) << dialogs->lastText().toStdString();
        EXPECT_FALSE(dialogs->lastText().contains("Inconsistencias"));
    }
    EXPECT_EQ(SettingsStore::LeeVar("GRUTAPRUEBA"), "");
}

}  // namespace
