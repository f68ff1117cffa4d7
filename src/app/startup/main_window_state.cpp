#include "app/startup/main_window_state.h"

namespace qor {

QString& MainWindowState::bloqueoDelModulo(const QString& modulo)
{
    if (modulo == QLatin1String("FACTURACION")) return gperBloqFac;
    if (modulo == QLatin1String("INVENTARIO")) return gperBloqInv;
    if (modulo == QLatin1String("CARTERA")) return gPerBloqCar;
    if (modulo == QLatin1String("TESORERIA")) return gPerBloqT;
    return gperbloq;
}

}  // namespace qor
