#include "accounting/image_files.h"

#include <QFileInfo>

namespace qor {

VistaArchivo vistaDeArchivo(const QString& extension, const QByteArray& contenido)
{
    if (contenido.isEmpty()) return VistaArchivo::Ninguna;
    const QString e = extension.trimmed().toUpper();
    if (e == QLatin1String(".BMP") || e == QLatin1String(".ICO") || e == QLatin1String(".JPG") ||
        e == QLatin1String(".JPEG"))
        return VistaArchivo::Imagen;
    if (e == QLatin1String(".PDF")) return VistaArchivo::Pdf;
    if (e == QLatin1String(".DOC") || e == QLatin1String(".DOCX")) return VistaArchivo::Documento;
    return VistaArchivo::Ninguna;
}

QString imagenSustituta(VistaArchivo vista)
{
    switch (vista) {
    case VistaArchivo::Pdf: return QStringLiteral("pdf.ico");
    case VistaArchivo::Documento: return QStringLiteral("pictures.png");
    default: return {};
    }
}

QString extensionDeArchivo(const QString& ruta)
{
    const QString sufijo = QFileInfo(ruta).suffix();
    return sufijo.isEmpty() ? QString() : QLatin1Char('.') + sufijo.toUpper();
}

}  // namespace qor
