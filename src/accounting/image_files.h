#pragma once
// The files kept in the company's table IMAGEN: what the gallery shows for a stored file
// by its extension, and the extension a chosen file is stored with. The file's bytes are
// always stored and given back exactly as they were read: nothing is converted.

#include <QByteArray>
#include <QString>

namespace qor {

enum class VistaArchivo {
    Ninguna,    // an empty picture area
    Imagen,     // the picture itself (bitmaps, icons, JPEG images)
    Pdf,        // the picture "pdf.ico" of the program folder
    Documento,  // word-processor files: the picture "pictures.png" of the program folder
};

// What shows for a stored file of that extension (".JPG", any case); an empty file shows
// nothing.
VistaArchivo vistaDeArchivo(const QString& extension, const QByteArray& contenido);
// The picture file of the program folder that stands for a document ("pdf.ico",
// "pictures.png"), empty for the other views.
QString imagenSustituta(VistaArchivo vista);

// The extension of a file path, with its point, in capitals (".JPEG"); empty when none.
QString extensionDeArchivo(const QString& ruta);

}  // namespace qor
