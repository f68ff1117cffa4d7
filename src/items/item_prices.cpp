#include "items/item_prices.h"

#include <cmath>

#include "core/lib/lib_rounding.h"
#include "platform/text/display_format.h"

namespace qor {

const QString kFormatoValor = QStringLiteral("###,###,###,##0.00");

QString sinSeparadores(const QString& texto)
{
    QString t = texto;
    return t.remove(QLatin1Char(','));
}

QString formatoValor(double valor)
{
    return text::formatNumber(kFormatoValor, valor);
}

std::optional<double> numeroDeCampo(const QString& texto)
{
    bool ok = false;
    const double v = sinSeparadores(texto).trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<QString> salidaNumero(const QString& texto, const QString& formato)
{
    const std::optional<double> v = numeroDeCampo(texto.trimmed().isEmpty() ? QStringLiteral("0") : texto);
    if (!v) return std::nullopt;
    return text::formatNumber(formato.isEmpty() ? kFormatoValor : formato, *v);
}

ListaBase listaBase(const ListasPrecios& l, QString* error)
{
    for (int i = 0; i < kListasPrecio; ++i) {
        if (l.factor[std::size_t(i)] != QLatin1String("1")) continue;
        const std::optional<double> detal = numeroDeCampo(l.detal[std::size_t(i)]);
        const std::optional<double> mayor = numeroDeCampo(l.mayor[std::size_t(i)]);
        if (!detal || !mayor) {
            if (error) *error = QStringLiteral("Precio de la Lista base %1 Inválido.").arg(i + 1);
            return {};
        }
        return {i, *detal, *mayor};
    }
    return {};
}

QString pasoFactor(ListasPrecios& l, int lista, const QString& decimales)
{
    const std::size_t n = std::size_t(lista);
    if (l.factor[n].trimmed().isEmpty()) return {};
    QString error;
    const ListaBase base = listaBase(l, &error);
    if (!error.isEmpty()) return error;
    if (base.detal <= 0) return {};
    const std::optional<double> factor = numeroDeCampo(l.factor[n]);
    if (!factor) return QStringLiteral("Factor de la Lista %1 Inválido.").arg(lista + 1);
    l.detal[n] = formatoValor(LibRounding::redondea(decimales, *factor * base.detal));
    l.mayor[n] = formatoValor(LibRounding::redondea(decimales, *factor * base.mayor));
    return {};
}

QString recalcularListas(ListasPrecios& l, const QString& decimales)
{
    for (int i = 0; i < kListasPrecio; ++i)
        if (QString aviso = pasoFactor(l, i, decimales); !aviso.isEmpty()) return aviso;
    return {};
}

bool detalDesdeMayor(ListasPrecios& l, int lista, const QString& factorUnidad)
{
    const std::size_t n = std::size_t(lista);
    if (l.detal[n] != QLatin1String("0.00") || factorUnidad.trimmed().isEmpty()) return false;
    const std::optional<double> factor = numeroDeCampo(factorUnidad);
    const std::optional<double> mayor = numeroDeCampo(l.mayor[n]);
    if (!factor || !mayor || *factor == 0) return false;
    // the quotient to 9 decimals first, so that a binary error never moves a half
    l.detal[n] = formatoValor(std::nearbyint(LibRounding::redondea(*mayor / *factor, 9)));
    return true;
}

}  // namespace qor
