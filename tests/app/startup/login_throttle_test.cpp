// The wait after failed logins: how it grows, that ten wrong passwords make the next
// attempt wait, that it is kept per login name across a restart, and what the log keeps.

#include <chrono>

#include "app/startup/login_throttle.h"
#include "app/startup/password_hash.h"
#include "app/startup/password_login.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/query.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

namespace qor {
namespace {

using std::chrono::milliseconds;

TEST(LoginWait, GrowsAfterTheFreeFailuresUpToItsCeiling)
{
    const std::pair<int, int> casos[] = {{0, 0},     {2, 0},     {3, 2000},  {4, 4000},
                                         {6, 16000}, {7, 30000}, {10, 30000}, {100000, 30000}};
    for (auto [fallidos, ms] : casos) EXPECT_EQ(LoginThrottle::espera(fallidos), milliseconds(ms)) << fallidos;
}

class LoginThrottleTest : public test::DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        GlobalC().gcodsuc = QStringLiteral("01");
        GlobalC().gCarpetaTempo = folder.file(QStringLiteral("tempo"));
        for (auto [id, nombre] : {std::pair{10, "ANA"}, std::pair{11, "LUIS"}}) {
            db::Query(DatosCAux().IBCBDActual, "INSERT INTO USUARIOS (USUID, NOMBRE, CLAVE, INACTIVO) VALUES (:I, :N, :C, 'N')")
                .bind("I", id).bind("N", nombre).bind("C", PasswordHash::hash("Clave2024x")).exec();
            SettingsStore::GrabaVar(QStringLiteral("GRUTAUSU") + nombre, folder.path());
        }
        anterior_ = LoginThrottle::setSleeper([this](milliseconds ms) { esperas.push_back(ms); });
    }
    void TearDown() override { LoginThrottle::setSleeper(anterior_); }

    bool entrar(PasswordLogin& login, const char* usuario, const char* clave)
    {
        return login.aceptar({usuario, clave}).aceptado;
    }

    std::vector<milliseconds> esperas;

private:
    LoginThrottle::Sleeper anterior_;
};

TEST_F(LoginThrottleTest, TenWrongPasswordsMakeTheNextAttemptWait)
{
    {
        PasswordLogin login;
        for (int i = 0; i < 10; ++i) EXPECT_FALSE(entrar(login, "ANA", "mala"));
    }
    EXPECT_EQ(dialogs->lastText(), "Password Incorrecto!!!");
    // the fourth attempt was the first to wait, each one longer, never beyond the ceiling
    const std::vector<milliseconds> crecientes{milliseconds(2000),  milliseconds(4000),  milliseconds(8000),
                                               milliseconds(16000), milliseconds(30000), milliseconds(30000),
                                               milliseconds(30000)};
    EXPECT_EQ(esperas, crecientes);

    // a new run of the program (another form) still waits: the count is in the settings
    esperas.clear();
    PasswordLogin otraVez;
    ASSERT_TRUE(entrar(otraVez, "ANA", "Clave2024x")) << dialogs->lastText().toStdString();
    EXPECT_EQ(esperas, std::vector<milliseconds>{milliseconds(30000)});
    const QStringList log = test::auditLines();
    EXPECT_TRUE(log.contains("Contraseña incorrecta del usuario ANA, intento fallido 10 Suc.: 01"));
    EXPECT_TRUE(log.contains("Inicio de sesión del usuario ANA en espera de 30 segundos por 10 intentos fallidos "
                             "Suc.: 01"));
    EXPECT_EQ(log.filter("intento fallido").size(), 10);
    EXPECT_EQ(log.filter("en espera de").size(), 8);

    // the right password ended the series
    esperas.clear();
    EXPECT_EQ(LoginThrottle::fallidos("ANA"), 0);
    EXPECT_TRUE(entrar(otraVez, "ANA", "Clave2024x"));
    EXPECT_TRUE(esperas.empty());
}

TEST_F(LoginThrottleTest, EachNameCountsItsOwnFailures)
{
    PasswordLogin login;
    for (int i = 0; i < 5; ++i) entrar(login, "ANA", "mala");
    esperas.clear();
    ASSERT_TRUE(entrar(login, "LUIS", "Clave2024x"));
    EXPECT_TRUE(esperas.empty());
    EXPECT_EQ(LoginThrottle::fallidos("ANA"), 5);
    EXPECT_EQ(SettingsStore::LeeVar("GINTENTOSCLAVEANA"), "5");

    // the unattended login waits and counts as well
    EXPECT_FALSE(PasswordLogin::usuarioSWE("ANA", "mala"));
    EXPECT_EQ(esperas, std::vector<milliseconds>{milliseconds(8000)});
    EXPECT_EQ(LoginThrottle::fallidos("ANA"), 6);
    // a name that does not exist is refused before any password is looked at
    esperas.clear();
    EXPECT_FALSE(entrar(login, "NADIE", "mala"));
    EXPECT_TRUE(esperas.empty());
    EXPECT_FALSE(SettingsStore::ExisteVar("GINTENTOSCLAVENADIE"));
}

}  // namespace
}  // namespace qor
