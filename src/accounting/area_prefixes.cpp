#include "accounting/api/area_prefixes.h"

namespace qor {

QStringList prefijosDeLista(const QString& lista)
{
    QStringList out;
    for (const QString& pieza : lista.split(QLatin1Char(','))) {
        const QString codigo = pieza.trimmed();
        if (!codigo.isEmpty()) out << codigo;
    }
    return out;
}

std::optional<QString> areaEnConflicto(const QString& lista, const std::vector<AreaConPrefijos>& otras)
{
    const QStringList propios = prefijosDeLista(lista);
    if (propios.isEmpty()) return std::nullopt;
    for (const AreaConPrefijos& otra : otras) {
        const QStringList suyos = prefijosDeLista(otra.lista);
        for (const QString& codigo : propios)
            if (suyos.contains(codigo)) return otra.codigo.trimmed();
    }
    return std::nullopt;
}

QString listaElegida(const QString& actual, const QString& respuesta)
{
    if (respuesta == actual) return actual;
    return respuesta.left(respuesta.size() - 1);
}

}  // namespace qor
