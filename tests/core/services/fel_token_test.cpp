// The user token of the electronic-invoicing service.

#include <gtest/gtest.h>

#include "app/startup/datos_c_aux.h"
#include "core/services/global_c.h"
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
    GlobalC().GrabaVar("GNITTEREMP", "EMP01");
    const QString esperado = TGlobalC::SHA256(TGlobalC::kIdentificadorPorDefecto + "900123456" +
                                              TGlobalC::SHA256(TGlobalC::kSecretoPorDefecto) + "facturas@empresa.co");
    EXPECT_EQ(GlobalC().GetToken(), esperado);
    EXPECT_EQ(esperado.size(), 64);
    EXPECT_EQ(GlobalC().LeeVar("EMAILEMPRESA"), " facturas@empresa.co ");
    EXPECT_TRUE(dialogs->shown().empty());

    // The scheme's fixed texts are installation settings.
    GlobalC().GrabaVarAd(TGlobalC::kClaveIdentificador, "111222333");
    GlobalC().GrabaVarAd(TGlobalC::kClaveSecreto, "OTRACLAVESECRETA");
    EXPECT_EQ(GlobalC().GetToken(),
              TGlobalC::SHA256("111222333900123456" + TGlobalC::SHA256("OTRACLAVESECRETA") + "facturas@empresa.co"));
}

TEST_F(FelTokenTest, WithoutTheCompanysTaxIdThereIsNoToken)
{
    tercero("EMP01", "-7", "a@b.co");
    GlobalC().GrabaVar("GNITTEREMP", "EMP01");
    EXPECT_EQ(GlobalC().GetToken(), "");
    EXPECT_EQ(dialogs->lastText(), "Debe Parametrizar Tercero Empresa en Contabilidad!!!");
    EXPECT_EQ(GlobalC().LeeVar("EMAILEMPRESA"), "a@b.co");

    dialogs->clear();
    GlobalC().GrabaVar("GNITTEREMP", "NOEXISTE");
    EXPECT_EQ(GlobalC().GetToken(), "");
    EXPECT_EQ(dialogs->lastText(), "Debe Parametrizar Tercero Empresa en Contabilidad!!!");
}

}  // namespace
