#include "core/services/fel_token.h"

#include "core/services/global_encoders.h"
#include "core/services/installation_settings.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"

namespace qor {

QString FelToken::GetToken()
{
    db::Query q(DatosCAux().IBCBDActual, QStringLiteral("SELECT NITTRI, EMAIL FROM TERCEROS WHERE NIT = :NIT"));
    q.bind(QStringLiteral("NIT"), SettingsStore::LeeVar(QStringLiteral("GNITTEREMP"))).open();
    const QString email = q.field(QStringLiteral("EMAIL")).asString();
    SettingsStore::GrabaVar(QStringLiteral("EMAILEMPRESA"), email);

    const QString nit = q.field(QStringLiteral("NITTRI")).asString().section(QLatin1Char('-'), 0, 0);
    if (nit.trimmed().isEmpty()) {
        ui::dialogs().warning(QStringLiteral("Debe Parametrizar Tercero Empresa en Contabilidad!!!"));
        return {};
    }
    const std::optional<QString> identificador = installationSecret(kClaveIdentificador);
    const std::optional<QString> secreto = installationSecret(kClaveSecreto);
    if (!identificador || !secreto) {
        ui::dialogs().warning(kSinClaves);
        return {};
    }
    return GlobalEncoders::SHA256(*identificador + nit.trimmed() + GlobalEncoders::SHA256(*secreto) + email.trimmed());
}

}  // namespace qor
