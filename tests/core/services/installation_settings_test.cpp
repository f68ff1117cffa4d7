// The secrets of an installation: random for each new installation, stored sealed, made
// for an older installation that lacks them, never replaced once there.

#include <QRegularExpression>

#include "app/schema/database_creator.h"
#include "core/services/installation_settings.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "support/test_env.h"

namespace qor {
namespace {

class InstallationSecretsTest : public test::DbTest {
protected:
    db::Connection& admin() { return DatosCAux().IBCBDAdmin; }
    // What every secret opens to, and the text then stored.
    std::map<QString, std::pair<QString, QString>> secretos()
    {
        std::map<QString, std::pair<QString, QString>> out;
        for (const InstallationSecret& s : installationSecrets()) {
            const QString valor = installationSecret(s.key).value_or("<ninguno>");
            out[s.key] = {SettingsStore::LeeVarAd(s.key), valor};
        }
        return out;
    }
};

TEST_F(InstallationSecretsTest, EachNewInstallationDrawsItsOwn)
{
    std::vector<std::map<QString, std::pair<QString, QString>>> instalaciones;
    for (const char* nombre : {"A.FDB", "B.FDB"}) {
        admin().close();
        admin().setParams(test::testParams(folder.file(nombre)));
        createDatabase(DatabaseKind::Administration, admin());
        instalaciones.push_back(secretos());
    }
    for (const InstallationSecret& s : installationSecrets()) {
        const auto& [guardadoA, valorA] = instalaciones[0][s.key];
        const auto& [guardadoB, valorB] = instalaciones[1][s.key];
        for (const auto& [guardado, valor] : {instalaciones[0][s.key], instalaciones[1][s.key]}) {
            EXPECT_TRUE(guardado.startsWith("enc:v1:")) << s.key.toStdString();  // never in plain text
            EXPECT_EQ(valor.size(), s.length) << s.key.toStdString();
            for (const QChar c : valor) EXPECT_TRUE(s.alphabet.contains(c)) << s.key.toStdString();
        }
        EXPECT_NE(valorA, valorB) << s.key.toStdString();
        EXPECT_NE(guardadoA, guardadoB);
    }
    EXPECT_EQ(installationSecrets().size(), 4u);
}

TEST_F(InstallationSecretsTest, AnOlderInstallationGetsThemOnceAndKeepsWhatItHas)
{
    openStandardDatabases();
    const auto nuevos = secretos();
    // an installation from before: no rows, or an empty one
    db::Query(admin(), "DELETE FROM VARIOS WHERE VARIAB STARTING WITH 'GFELTOKEN'").exec();
    SettingsStore::GrabaVarAd("GCLAVEENCRIPTA", "");
    // a key of its own, stored by hand in plain text, stays the key
    SettingsStore::GrabaVarAd("GPREFIJOENCRIPTA", "MI01");

    ASSERT_TRUE(ensureInstallationSecrets(admin()));
    const auto despues = secretos();
    for (const char* clave : {"GFELTOKENIDENTIFICADOR", "GFELTOKENCLAVE", "GCLAVEENCRIPTA"}) {
        EXPECT_NE(despues.at(clave).second, "<ninguno>") << clave;
        EXPECT_NE(despues.at(clave).second, nuevos.at(clave).second) << clave;
    }
    EXPECT_EQ(despues.at("GPREFIJOENCRIPTA").second, "MI01");
    EXPECT_TRUE(despues.at("GPREFIJOENCRIPTA").first.startsWith("enc:v1:"));  // sealed at its first read

    // the next start changes nothing; a secret missing at its first use is made then
    ASSERT_TRUE(ensureInstallationSecrets(admin()));
    EXPECT_EQ(secretos(), despues);
    db::Query(admin(), "DELETE FROM VARIOS WHERE VARIAB = 'GFELTOKENCLAVE'").exec();
    const std::optional<QString> hecho = installationSecret("GFELTOKENCLAVE");
    ASSERT_TRUE(hecho);
    EXPECT_TRUE(QRegularExpression("^[A-Za-z]{16}$").match(*hecho).hasMatch()) << hecho->toStdString();
    EXPECT_EQ(installationSecret("GFELTOKENCLAVE"), hecho);
}

TEST_F(InstallationSecretsTest, ASecretThatDoesNotOpenHereIsNeitherUsedNorReplaced)
{
    openStandardDatabases();
    const QString ajeno = "enc:v1:" + QByteArray(40, 'x').toBase64();
    SettingsStore::GrabaVarAd("GCLAVEENCRIPTA", ajeno);
    EXPECT_EQ(installationSecret("GCLAVEENCRIPTA"), std::nullopt);
    ensureInstallationSecrets(admin());
    EXPECT_EQ(SettingsStore::LeeVarAd("GCLAVEENCRIPTA"), ajeno);

    admin().close();
    EXPECT_EQ(installationSecret("GFELTOKENCLAVE"), std::nullopt);
    EXPECT_FALSE(ensureInstallationSecrets(admin()));
}

}  // namespace
}  // namespace qor
