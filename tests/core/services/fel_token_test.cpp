// The user token of the electronic-invoicing service.

#include <gtest/gtest.h>

#include "core/services/fel_token.h"
#include "core/services/global_encoders.h"
#include "core/services/installation_settings.h"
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
    // the installation's own identifier and key, drawn when its databases were made
    const std::optional<QString> identificador = installationSecret(FelToken::kClaveIdentificador);
    const std::optional<QString> secreto = installationSecret(FelToken::kClaveSecreto);
    ASSERT_TRUE(identificador && secreto);
    const QString esperado = GlobalEncoders::SHA256(*identificador + "900123456" + GlobalEncoders::SHA256(*secreto) +
                                                    "facturas@empresa.co");
    EXPECT_EQ(FelToken::GetToken(), esperado);
    EXPECT_EQ(esperado.size(), 64);
    EXPECT_EQ(SettingsStore::LeeVar("EMAILEMPRESA"), " facturas@empresa.co ");
    EXPECT_TRUE(dialogs->shown().empty());

    // values the provider gives, stored by hand, are used (and sealed at their first read)
    SettingsStore::GrabaVarAd(FelToken::kClaveIdentificador, "111222333");
    SettingsStore::GrabaVarAd(FelToken::kClaveSecreto, "OTRACLAVESECRETA");
    EXPECT_EQ(FelToken::GetToken(),
              GlobalEncoders::SHA256("111222333900123456" + GlobalEncoders::SHA256("OTRACLAVESECRETA") +
                                     "facturas@empresa.co"));
    EXPECT_TRUE(SettingsStore::LeeVarAd(FelToken::kClaveSecreto).startsWith("enc:v1:"));
}

TEST_F(FelTokenTest, WithoutTheInstallationsKeysThereIsNoToken)
{
    tercero("EMP01", "900123456-7", "a@b.co");
    SettingsStore::GrabaVar("GNITTEREMP", "EMP01");
    // sealed on another workstation: it does not open here, and nothing stands in for it
    SettingsStore::GrabaVarAd(FelToken::kClaveSecreto, "enc:v1:" + QByteArray(40, 'x').toBase64());
    EXPECT_EQ(FelToken::GetToken(), "");
    EXPECT_EQ(dialogs->texts(), std::vector<QString>{FelToken::kSinClaves});

    dialogs->clear();
    DatosCAux().IBCBDAdmin.close();
    EXPECT_EQ(FelToken::GetToken(), "");
    EXPECT_EQ(dialogs->texts(), std::vector<QString>{FelToken::kSinClaves});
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
