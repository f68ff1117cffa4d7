#include "parties/setting_list_condition.h"

#include <algorithm>

namespace qor {

QStringList valoresLista(const QString& lista, bool quitarComillas)
{
    QStringList valores;
    for (QString v : lista.split(QLatin1Char(','))) {
        v = v.trimmed();
        if (quitarComillas) v = v.remove(QLatin1Char('\'')).trimmed();
        if (!v.isEmpty()) valores << v;
    }
    return valores;
}

db::SqlCondition condicionLista(const QString& stem, const QString& columna, const QString& lista,
                                OpcionesLista opciones)
{
    db::SqlCondition f;
    QStringList marcas;
    for (const QString& v : valoresLista(lista, opciones.quitarComillas)) {
        // as long as the value given, whatever the width of the column
        marcas << QStringLiteral("CAST(%1 AS VARCHAR(%2))").arg(f.add(stem, v)).arg(std::max(10, int(v.size())));
    }
    if (marcas.isEmpty()) return f;
    f.text = QStringLiteral(" AND %1 %2 (%3)")
                 .arg(columna, opciones.excluir ? QStringLiteral("NOT IN") : QStringLiteral("IN"),
                      marcas.join(QStringLiteral(", ")));
    return f;
}

}  // namespace qor
