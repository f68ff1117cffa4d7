#include "core/lib/period_names.h"

namespace qor {

const QStringList& nombresPeriodos()
{
    static const QStringList nombres = {
        QStringLiteral("INICIAL"),    QStringLiteral("ENERO"),   QStringLiteral("FEBRERO"),
        QStringLiteral("MARZO"),      QStringLiteral("ABRIL"),   QStringLiteral("MAYO"),
        QStringLiteral("JUNIO"),      QStringLiteral("JULIO"),   QStringLiteral("AGOSTO"),
        QStringLiteral("SEPTIEMBRE"), QStringLiteral("OCTUBRE"), QStringLiteral("NOVIEMBRE"),
        QStringLiteral("DICIEMBRE"),  QStringLiteral("CIERRES")};
    return nombres;
}

QString periodoDePosicion(int posicion)
{
    return QStringLiteral("%1").arg(posicion, 2, 10, QLatin1Char('0'));
}

int posicionDePeriodo(const QString& periodo)
{
    bool ok = false;
    const int n = periodo.trimmed().toInt(&ok);
    return ok && n >= 0 && n < nombresPeriodos().size() ? n : 0;
}

}  // namespace qor
