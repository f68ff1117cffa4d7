#include "accounting/account_centre_list.h"

#include <QStringList>

#include "core/services/document_numbering.h"

namespace qor {

bool centroPermitido(const QString& lista, const QString& centro)
{
    if (lista.trimmed().isEmpty()) return true;
    const QString codigo = centro.trimmed();
    const auto comparar = &DocumentNumbering::compararNumeros;
    for (const QString& pieza : lista.split(QLatin1Char(','))) {
        const QString item = pieza.left(255);
        const qsizetype guion = item.indexOf(QLatin1Char('-'));
        if (guion < 0) {
            if (comparar(item, codigo) == 0) return true;
            continue;
        }
        if (comparar(codigo, item.left(guion)) >= 0 && comparar(codigo, item.mid(guion + 1)) <= 0) return true;
    }
    return false;
}

}  // namespace qor
