#include "core/services/protected_settings.h"

#include <QtGlobal>

#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "platform/crypto/secret_cipher.h"
#include "platform/db/db_error.h"
#include "platform/ui/dialog_service.h"

namespace qor {

namespace {

QString companyContext(const QString& key)
{
    return key.toUpper();
}

QString adminContext(const QString& key)
{
    return QStringLiteral("ADMIN/") + key;
}

// Opens a stored value; a plain one is handed to restore() sealed, when it can be sealed.
template <typename Restore>
QString open(const QString& stored, const QString& key, const QString& context, Restore restore)
{
    if (stored.isEmpty()) return {};
    try {
        if (crypto::isSealed(stored)) {
            const std::optional<QString> plain = crypto::unseal(stored, context);
            if (!plain) qWarning("La variable %s no se pudo descifrar con la clave de este equipo", qPrintable(key));
            return plain.value_or(QString());
        }
        restore(crypto::seal(stored, context));
    } catch (const crypto::CipherError& e) {
        qWarning("Variable %s: %s", qPrintable(key), qPrintable(e.text()));
    }
    return stored;
}

std::optional<QString> sealed(const QString& value, const QString& context)
{
    if (value.isEmpty()) return QString();
    try {
        return crypto::seal(value, context);
    } catch (const crypto::CipherError& e) {
        ui::dialogs().error(QStringLiteral("No se pudo proteger la contraseña: ") + e.text());
        return std::nullopt;
    }
}

}  // namespace

QString ProtectedSettings::LeeVarSecreta(const QString& key)
{
    return open(SettingsStore::LeeVar(key), key, companyContext(key),
                [&](const QString& s) { SettingsStore::GrabaVar(key, s); });
}

void ProtectedSettings::GrabaVarSecreta(const QString& key, const QString& value)
{
    if (const auto s = sealed(value, companyContext(key))) SettingsStore::GrabaVar(key, *s);
}

QString ProtectedSettings::LeeVarAdSecreta(const QString& key)
{
    if (!DatosCAux().IBCBDAdmin.isOpen()) return {};
    return open(SettingsStore::LeeVarAd(key), key, adminContext(key), [&](const QString& s) {
        try {
            SettingsStore::GrabaVarAd(key, s);
        } catch (const db::DbError& e) {
            qWarning("Variable %s: %s", qPrintable(key), qPrintable(e.text()));
        }
    });
}

void ProtectedSettings::GrabaVarAdSecreta(const QString& key, const QString& value)
{
    if (const auto s = sealed(value, adminContext(key))) SettingsStore::GrabaVarAd(key, *s);
}

QString ProtectedSettings::selladoAd(const QString& key, const QString& value)
{
    return crypto::seal(value, adminContext(key));
}

}  // namespace qor
