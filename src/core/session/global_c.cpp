#include "core/session/global_c.h"

#include "core/services/shell_helpers.h"
#include "platform/db/connect_params.h"

namespace qor {

TGlobalC::TGlobalC()
    : gVersion(QStringLiteral("2026")), gClaveBD(db::defaultDbPassword()),
      gCarpetaTempo(ShellHelpers::defaultCarpetaTempo())
{
}

TGlobalC::~TGlobalC() = default;

QString& TGlobalC::bloqueoDelModulo(const QString& modulo)
{
    if (modulo == QLatin1String("FACTURACION")) return gperBloqFac;
    if (modulo == QLatin1String("INVENTARIO")) return gperBloqInv;
    if (modulo == QLatin1String("CARTERA")) return gPerBloqCar;
    if (modulo == QLatin1String("TESORERIA")) return gPerBloqT;
    return gperbloq;
}

QString& TGlobalC::formaActiva(const QString& modulo)
{
    if (modulo == QLatin1String("FACTURACION")) return gformactivaFacturacion;
    if (modulo == QLatin1String("INVENTARIO")) return gformactivaInventario;
    if (modulo == QLatin1String("CARTERA")) return gformactivaCartera;
    if (modulo == QLatin1String("TESORERIA")) return gformactivaTesoreria;
    return gformactivaContabilidad;
}

}  // namespace qor
