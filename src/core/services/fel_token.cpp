#include "core/services/fel_token.h"

#include "app/startup/datos_c_aux.h"
#include "core/services/global_c.h"
#include "core/services/installation_settings.h"
#include "platform/db/query.h"
#include "platform/ui/dialog_service.h"

namespace qor {

QString FelToken::GetToken()
{
    TGlobalC& g = GlobalC();
    db::Query q(DatosCAux().IBCBDActual, QStringLiteral("SELECT NITTRI, EMAIL FROM TERCEROS WHERE NIT = :NIT"));
    q.bind(QStringLiteral("NIT"), g.LeeVar(QStringLiteral("GNITTEREMP"))).open();
    const QString email = q.field(QStringLiteral("EMAIL")).asString();
    g.GrabaVar(QStringLiteral("EMAILEMPRESA"), email);

    const QString nit = q.field(QStringLiteral("NITTRI")).asString().section(QLatin1Char('-'), 0, 0);
    if (nit.trimmed().isEmpty()) {
        ui::dialogs().warning(QStringLiteral("Debe Parametrizar Tercero Empresa en Contabilidad!!!"));
        return {};
    }
    const QString identificador = installationSetting(kClaveIdentificador, kIdentificadorPorDefecto);
    const QString secreto = installationSetting(kClaveSecreto, kSecretoPorDefecto);
    return g.SHA256(identificador + nit.trimmed() + g.SHA256(secreto) + email.trimmed());
}

}  // namespace qor
