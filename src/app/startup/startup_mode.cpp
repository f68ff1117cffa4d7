#include "app/startup/startup_mode.h"

namespace qor {

ModoInicio ModoInicio::desdeArgumentos(const QStringList& argumentos)
{
    QStringList propios;
    for (const QString& a : argumentos)
        if (!a.startsWith(QLatin1String("--"))) propios << a;
    ModoInicio m;
    if (!propios.isEmpty()) m.vparametro = propios.at(0).trimmed().toUpper();
    if (propios.size() > 1) m.vparametro2 = propios.at(1).trimmed().toUpper();
    return m;
}

}  // namespace qor
