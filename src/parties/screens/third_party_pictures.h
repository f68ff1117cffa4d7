#pragma once
// The photo and the signature of a third party: a path whose text holds ".jpg", ".JPG",
// ".jpeg" or ".JPEG" is decoded by the shared JPEG loader; any other by the toolkit's
// loader, which goes by the file's extension. An empty path, a missing or unreadable file
// gives no picture (the frame's placeholder shows).

#include <QImage>
#include <QString>

namespace qor {

enum class CargadorImagen { Ninguno, Jpeg, Plataforma };

struct ImagenTercero {
    QImage imagen;  // null: the placeholder shows
    CargadorImagen cargador = CargadorImagen::Ninguno;
};

ImagenTercero cargarImagenTercero(const QString& ruta);
// The extensions the path edits accept without the notice "Las imagenes deben ser de
// extensión .JPG o .BMP ".
bool extensionImagenAceptada(const QString& ruta);

}  // namespace qor
