#include "app/startup/setting_dates.h"

namespace qor {

QDate fechaDeAjuste(const QString& texto)
{
    const QString t = texto.trimmed();
    QDate d = QDate::fromString(t, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) d = QDate::fromString(t, QStringLiteral("d/M/yyyy"));
    return d;
}

QString textoDeAjuste(const QDate& fecha)
{
    return fecha.toString(QStringLiteral("dd/MM/yyyy"));
}

std::optional<int> diasDesde(const QString& texto, const QDate& hoy)
{
    const QDate d = fechaDeAjuste(texto);
    if (!d.isValid()) return std::nullopt;
    return int(d.daysTo(hoy));
}

}  // namespace qor
