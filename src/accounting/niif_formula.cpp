#include "accounting/niif_formula.h"

namespace qor {

QStringList codigosDeFormula(const QString& formula)
{
    QStringList codigos;
    QString actual;
    auto cerrar = [&] {
        if (!actual.isEmpty()) codigos << actual;
        actual.clear();
    };
    for (const QChar c : formula) {
        if (c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char('+') || c == QLatin1Char('-'))
            cerrar();
        else
            actual += c;
    }
    cerrar();
    return codigos;
}

}  // namespace qor
