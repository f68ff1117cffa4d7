#include "items/size_colour_lists.h"

#include <QStringList>

#include "core/services/record_writer.h"

namespace qor {

namespace {

// A list too long for its codes: one code names the limit, several list the codes.
std::optional<QString> codigosLargos(const QString& lista, int ancho, const QString& uno, const QString& varios)
{
    const QStringList piezas = lista.split(QLatin1Char(','));
    QStringList largos;
    for (const QString& c : piezas)
        if (c.trimmed().size() > ancho) largos << c.trimmed();
    if (largos.isEmpty()) return std::nullopt;
    if (piezas.size() == 1) return uno;
    return varios + largos.join(QLatin1Char(',')) + QStringLiteral(" no son validos. Máximo %1 dígitos!!!").arg(ancho);
}

}  // namespace

std::optional<RechazoTallasColores> revisarTallasColores(const QString& tallas, const QString& colores, bool validar,
                                                         int matid)
{
    const QString enTallas = QStringLiteral("EdTallas");
    const QString enColores = QStringLiteral("edcolores");
    if (tallas.trimmed().isEmpty()) return RechazoTallasColores{QStringLiteral("Debe Digitar las Tallas a Replicar"), enTallas};
    if (const auto m = codigosLargos(tallas, 2, QStringLiteral("Código de Talla mayor a dos dígitos. Por favor Corrija !!!"),
                                     QStringLiteral("Los siguientes códigos de talla: ")))
        return RechazoTallasColores{*m, enTallas};
    if (colores.trimmed().isEmpty()) return RechazoTallasColores{QStringLiteral("Debe Digitar Colores a Replicar "), enColores};
    if (const auto m = codigosLargos(colores, 3, QStringLiteral("Código de Color mayor a tres dígitos. Por favor Corrija !!!"),
                                     QStringLiteral("Los siguientes códigos de color: ")))
        return RechazoTallasColores{*m, enColores};
    if (!validar || matid <= 0) return std::nullopt;
    const auto deArticulo = [matid](const char* columna) {
        return RecordWriter::Lockup(QString::number(matid), QStringLiteral("MATERIAL"), QStringLiteral("MATID"),
                                    QString::fromLatin1(columna))
            .trimmed();
    };
    if (deArticulo("DESCRIP").size() > 36)
        return RechazoTallasColores{QStringLiteral("La descripción del Artículo es mayor a 36 dígitos. Por Favor corrija"), {}};
    if (deArticulo("CODIGO").size() > 8)
        return RechazoTallasColores{QStringLiteral("El código del Artículo es mayor a 8 dígitos. Por Favor corrija"), {}};
    return std::nullopt;
}

}  // namespace qor
