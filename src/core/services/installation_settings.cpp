#include "core/services/installation_settings.h"

#include <QRandomGenerator>

#include "core/services/fel_token.h"
#include "core/services/protected_settings.h"
#include "core/services/settings_store.h"
#include "core/services/text_scrambler.h"
#include "core/session/datos_c_aux.h"
#include "platform/crypto/secret_cipher.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"

namespace qor {

namespace {

const QString kDigitos = QStringLiteral("0123456789");
const QString kMayusculas = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
const QString kLetras = kMayusculas + QStringLiteral("abcdefghijklmnopqrstuvwxyz");

// Writes the value where the key has none (no row, or an empty one) and leaves any other
// value alone, in one statement.
void guardarSiFalta(db::Connection& admin, const QString& key, const QString& value)
{
    db::Query q(admin, QStringLiteral(
        "MERGE INTO VARIOS V USING (SELECT CAST(:VARIAB AS VARCHAR(80)) AS VARIAB, "
        "CAST(:CONTENIDO AS VARCHAR(400)) AS CONTENIDO FROM RDB$DATABASE) N ON V.VARIAB = N.VARIAB "
        "WHEN MATCHED AND COALESCE(V.CONTENIDO, '') = '' THEN UPDATE SET CONTENIDO = N.CONTENIDO "
        "WHEN NOT MATCHED THEN INSERT (VARIAB, CONTENIDO) VALUES (N.VARIAB, N.CONTENIDO)"));
    q.bind(QStringLiteral("VARIAB"), key).bind(QStringLiteral("CONTENIDO"), value).exec();
}

bool falta(db::Connection& admin, const QString& key)
{
    db::Query q(admin, QStringLiteral("SELECT CONTENIDO FROM VARIOS WHERE VARIAB = :VARIAB"));
    q.bind(QStringLiteral("VARIAB"), key).open();
    return q.eof() || q.field(0).asString().isEmpty();
}

void crear(db::Connection& admin, const InstallationSecret& s)
{
    if (falta(admin, s.key))
        guardarSiFalta(admin, s.key, ProtectedSettings::selladoAd(s.key, randomText(s.length, s.alphabet)));
}

// Runs the work; a database or sealing failure is logged and answered false.
template <typename F>
bool sinFallar(const QString& que, F&& trabajo)
{
    try {
        trabajo();
        return true;
    } catch (const db::DbError& e) {
        qWarning("%s: %s", qPrintable(que), qPrintable(e.text()));
    } catch (const crypto::CipherError& e) {
        qWarning("%s: %s", qPrintable(que), qPrintable(e.text()));
    }
    return false;
}

}  // namespace

QString installationSetting(const QString& key, const QString& defaultValue)
{
    if (!DatosCAux().IBCBDAdmin.isOpen()) return defaultValue;
    const QString v = SettingsStore::LeeVarAd(key);
    return v.isEmpty() ? defaultValue : v;
}

const std::vector<InstallationSecret>& installationSecrets()
{
    static const std::vector<InstallationSecret> lista{
        {FelToken::kClaveIdentificador, 9, kDigitos},
        {FelToken::kClaveSecreto, 16, kLetras},
        {TextScrambler::kClaveLlave, 20, kLetras + kDigitos},
        {TextScrambler::kClavePrefijo, 4, kMayusculas + kDigitos},
    };
    return lista;
}

QString randomText(int length, QStringView alphabet)
{
    QString out;
    out.reserve(length);
    QRandomGenerator* rng = QRandomGenerator::system();
    for (int i = 0; i < length; ++i) out += alphabet[rng->bounded(int(alphabet.size()))];
    return out;
}

bool ensureInstallationSecrets(db::Connection& admin)
{
    if (!admin.isOpen()) return false;
    return sinFallar(QStringLiteral("Claves de la instalación"), [&] {
        for (const InstallationSecret& s : installationSecrets()) crear(admin, s);
    });
}

std::optional<QString> installationSecret(const QString& key)
{
    db::Connection& admin = DatosCAux().IBCBDAdmin;
    if (!admin.isOpen()) return std::nullopt;
    for (const InstallationSecret& s : installationSecrets())
        if (s.key == key && !sinFallar(QStringLiteral("Clave ") + key, [&] { crear(admin, s); })) return std::nullopt;
    const QString v = ProtectedSettings::LeeVarAdSecreta(key);
    return v.isEmpty() ? std::nullopt : std::optional<QString>(v);
}

}  // namespace qor
