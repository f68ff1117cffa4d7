#include "parties/screens/third_party_pictures.h"

#include <QFileInfo>
#include <QImageReader>
#include <stdexcept>

#include "core/services/shell_helpers.h"
#include "core/session/global_c.h"

namespace qor {

ImagenTercero cargarImagenTercero(const QString& ruta)
{
    ImagenTercero r;
    if (ruta.trimmed().isEmpty()) return r;
    const bool jpeg = ruta.contains(QLatin1String(".jpg")) || ruta.contains(QLatin1String(".JPG")) ||
                      ruta.contains(QLatin1String(".jpeg")) || ruta.contains(QLatin1String(".JPEG"));
    if (jpeg) {
        if (!QFileInfo(ruta).isFile()) return r;
        r.cargador = CargadorImagen::Jpeg;
        GlobalC().gimgpic.clear();
        try {
            ShellHelpers::cargarjpg(ruta);
        } catch (const std::runtime_error&) {
            return r;
        }
        r.imagen = QImage::fromData(GlobalC().gimgpic, "JPEG");
        return r;
    }
    r.cargador = CargadorImagen::Plataforma;
    QImageReader lector(ruta);
    lector.setDecideFormatFromContent(false);
    r.imagen = lector.read();
    return r;
}

bool extensionImagenAceptada(const QString& ruta)
{
    for (const char* e : {".jpg", ".JPG", ".bmp", ".BMP"})
        if (ruta.contains(QLatin1String(e))) return true;
    return false;
}

}  // namespace qor
