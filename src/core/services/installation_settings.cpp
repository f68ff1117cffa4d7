#include "core/services/installation_settings.h"

#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"

namespace qor {

QString installationSetting(const QString& key, const QString& defaultValue)
{
    if (!DatosCAux().IBCBDAdmin.isOpen()) return defaultValue;
    const QString v = SettingsStore::LeeVarAd(key);
    return v.isEmpty() ? defaultValue : v;
}

}  // namespace qor
