#include "app/menu/module_state.h"

namespace qor {

QString& ModuleState::formaActiva(const QString& modulo)
{
    if (modulo == QLatin1String("FACTURACION")) return gformactivaFacturacion;
    if (modulo == QLatin1String("INVENTARIO")) return gformactivaInventario;
    if (modulo == QLatin1String("CARTERA")) return gformactivaCartera;
    if (modulo == QLatin1String("TESORERIA")) return gformactivaTesoreria;
    return gformactivaContabilidad;
}

}  // namespace qor
