#include "core/lib/report_filters.h"

#include <algorithm>

#include "core/lib/lib_dates.h"

namespace qor {

const QStringList& periodosDeReporte()
{
    static const QStringList lista = {
        QStringLiteral("INICIAL"),   QStringLiteral("ENERO"),      QStringLiteral("FEBRERO"),
        QStringLiteral("MARZO"),     QStringLiteral("ABRIL"),      QStringLiteral("MAYO"),
        QStringLiteral("JUNIO"),     QStringLiteral("JULIO"),      QStringLiteral("AGOSTO"),
        QStringLiteral("SEPTIEMBRE"), QStringLiteral("OCTUBRE"),   QStringLiteral("NOVIEMBRE"),
        QStringLiteral("DICIEMBRE"), QStringLiteral("CIERRE")};
    return lista;
}

std::pair<QDate, QDate> fechasDelPeriodo(const QString& periodo, int anoFiscal)
{
    const int mes = std::clamp(periodo.toInt(), 1, 12);
    return {LibDates::FecPriDia(mes, anoFiscal), LibDates::FecUltDia(mes, anoFiscal)};
}

bool rangoPorDefecto(const QString& inicial, const QString& final)
{
    return inicial.trimmed().isEmpty() && final.trimmed() == QLatin1String("ZZ");
}

QString textoRango(const QString& inicial, const QString& final, const QString& todos)
{
    return rangoPorDefecto(inicial, final) ? todos : inicial + QStringLiteral(" - ") + final;
}

bool fechaVacia(const QString& texto)
{
    QString resto = texto;
    resto.remove(QLatin1Char('/')).remove(QLatin1Char('_'));
    return resto.trimmed().isEmpty();
}

std::optional<QDate> fechaDeFiltro(const QString& texto)
{
    const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid()) return std::nullopt;
    return d;
}

QString fechaNoValida(const QString& texto)
{
    return QStringLiteral("'%1' no es una fecha válida").arg(texto);
}

}  // namespace qor
