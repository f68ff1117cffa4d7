#include "core/services/installation_settings.h"

#include "app/startup/datos_c_aux.h"
#include "core/services/global_c.h"

namespace qor {

QString installationSetting(const QString& key, const QString& defaultValue)
{
    if (!DatosCAux().IBCBDAdmin.isOpen()) return defaultValue;
    const QString v = GlobalC().LeeVarAd(key);
    return v.isEmpty() ? defaultValue : v;
}

}  // namespace qor
