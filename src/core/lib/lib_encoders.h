#pragma once
// Text forms that web services, files and checks need: Base64 of bytes and files, the
// validity check of a JSON text, and a large-object field read into a text.

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace qor::db {
class Value;
}

namespace qor {

class LibEncoders {
public:
    // Standard Base64 (RFC 4648) with "=" padding and no line breaks.
    static QString EncodeBase64(const QByteArray& Buffer);
    static QString EncodeBase64(const char* Buffer, qsizetype BufSize);
    // The whole file in Base64; a file that cannot be read raises FileError.
    static QString PDFToBase64(const QString& FileName);
    // {"response": the parsed value or "", "isValid": bool, "simpleValuesOnly": bool}. A
    // text that does not parse is tried once more between braces ("a":1 is an object).
    static QJsonObject ValidarJSON(const QString& TextJSON);
    // A large-object or memo field's whole content as text; a null field gives "".
    static QString BlobToString(const db::Value& campo);
};

}  // namespace qor
