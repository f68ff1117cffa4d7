// The user token of the electronic-invoicing service.

#include <gtest/gtest.h>

#include "core/services/fel_token.h"
#include "core/services/global_encoders.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/query.h"
#include "support/test_env.h"

using namespace qor;

namespace {

class FelTokenTest : public test::DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
    }
    void tercero(const char* nit, const char* nittri, const char* email)
    {
        db::Query q(DatosCAux().IBCBDActual, "INSERT INTO TERCEROS (NIT, NITTRI, EMAIL) VALUES (:NIT, :NITTRI, :EMAIL)");
        q.bind("NIT", nit).bind("NITTRI", nittri).bind("EMAIL", email).exec();
    }
};

TEST_F(FelTokenTest, TokenOfTheCompanysTaxIdAndEmail)
{
    tercero("EMP01", "900123456-7", " facturas@empresa.co ");
    SettingsStore::GrabaVar("GNITTEREMP", "EMP01");
    const QString esperado =
        GlobalEncoders::SHA256(FelToken::kIdentificadorPorDefecto + "900123456" +
                               GlobalEncoders::SHA256(FelToken::kSecretoPorDefecto) + "facturas@empresa.co");
    EXPECT_EQ(FelToken::GetToken(), esperado);
    EXPECT_EQ(esperado.size(), 64);
    EXPECT_EQ(SettingsStore::LeeVar("EMAILEMPRESA"), " facturas@empresa.co ");
    EXPECT_TRUE(dialogs->shown().empty());

    // The scheme's fixed texts are installation settings.
    SettingsStore::GrabaVarAd(FelToken::kClaveIdentificador, "111222333");
    SettingsStore::GrabaVarAd(FelToken::kClaveSecreto, "OTRACLAVESECRETA");
    EXPECT_EQ(FelToken::GetToken(),
              GlobalEncoders::SHA256("111222333900123456" + GlobalEncoders::SHA256("OTRACLAVESECRETA") +
                                     "facturas@empresa.co"));
}

TEST_F(FelTokenTest, WithoutTheCompanysTaxIdThereIsNoToken)
{
    tercero("EMP01", "-7", "a@b.co");
    SettingsStore::GrabaVar("GNITTEREMP", "EMP01");
    EXPECT_EQ(FelToken::GetToken(), "");
    EXPECT_EQ(dialogs->lastText(), "Debe Parametrizar Tercero Empresa en Contabilidad!!!");
    EXPECT_EQ(SettingsStore::LeeVar("EMAILEMPRESA"), "a@b.co");

    dialogs->clear();
    SettingsStore::GrabaVar("GNITTEREMP", "NOEXISTE");
    EXPECT_EQ(FelToken::GetToken(), "");
    EXPECT_EQ(dialogs->lastText(), "Debe Parametrizar Tercero Empresa en Contabilidad!!!");
}

}  // namespace
