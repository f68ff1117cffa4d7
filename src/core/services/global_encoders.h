#pragma once
// Encoders used by the electronic-invoicing and mail services: Base64 of a
// file (with one retry while another program finishes writing it) and of a text, and the
// SHA-256 of a text.

#include <QString>

namespace qor {

class GlobalEncoders {
public:
    // Base64 of the whole file; a file that cannot be read is tried once more after the
    // pause, then "No Fue Posible Convertir el PDF en BASE64" and an empty text.
    static QString PDFToBase64(const QString& path);
    // Base64 of the text's UTF-8 bytes.
    static QString encode64(const QString& texto);
    // SHA-256 of the text's bytes in the Windows Latin code page, 64 lower-case hex digits;
    // an empty text gives an empty result.
    static QString SHA256(const QString& texto);
};

}  // namespace qor
