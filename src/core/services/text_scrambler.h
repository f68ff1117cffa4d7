#pragma once
// The text file scrambler: a text is combined byte by byte with the installation's
// scrambling key (exclusive or, the key's first 12 characters in turn), and a scrambled
// file holds each resulting byte as three decimal digits ("000" to "255"), so that its
// content can be neither read nor edited by hand. Scrambling twice gives the text back.
// The dialog that runs it is protected by an access code: a fixed prefix of the
// installation followed by the fiscal year (files and users rely on that form).

#include <QByteArray>
#include <QString>
#include <optional>

namespace qor {

class TextScrambler {
public:
    static QByteArray QOR_Encrip(const QByteArray& texto);
    static QByteArray encriptaCadena(const QByteArray& cad) { return QOR_Encrip(cad); }

    // The access code of the scrambling dialog: prefix + ganofis.
    static QString codigoAccesoEncriptar();

    // What the dialog asks: scramble (or read back) the file at ruta, given the access
    // code typed. The answer is the message to show; ok when a file was written.
    struct Resultado {
        bool ok = false;
        QString mensaje;
        QString salida;  // the file written
    };
    static Resultado EncriptarArchivo(const QString& ruta, const QString& codigo, bool desencriptar = false);

    // Its steps, for tests and other readers of scrambled files.
    static QByteArray combinar(const QByteArray& texto, const QByteArray& clave);
    static QByteArray aDigitos(const QByteArray& bytes);
    static std::optional<QByteArray> deDigitos(const QByteArray& digitos);
    // The output file: the name with every "." turned into "encrip." ("desencrip." when
    // reading back), in the same folder; a name without a point gets it at its end.
    static QString rutaSalida(const QString& ruta, bool desencriptar);

    // Installation settings and their former built-in values.
    static inline const QString kClaveLlave = QStringLiteral("GCLAVEENCRIPTA");
    static inline const QString kClavePrefijo = QStringLiteral("GPREFIJOENCRIPTA");
    static inline const QString kLlavePorDefecto = QStringLiteral("KQORCLAVEENCRIPTA#20");
    static inline const QString kPrefijoPorDefecto = QStringLiteral("KQOR");
};

}  // namespace qor
