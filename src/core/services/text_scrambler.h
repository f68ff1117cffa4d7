#pragma once
// The text file scrambler: a text is combined byte by byte with the installation's
// scrambling key (exclusive or, the key's first 12 characters in turn), and a scrambled
// file holds each resulting byte as three decimal digits ("000" to "255"), so that its
// content can be neither read nor edited by hand. Scrambling twice gives the text back.
// The dialog that runs it is protected by an access code: the installation's prefix
// followed by the fiscal year. Key and prefix are secrets of the installation, random for
// each one (core/services/installation_settings.h); a file scrambled under another key is
// read back once that key is stored in the installation's setting.

#include <QByteArray>
#include <QString>
#include <optional>

namespace qor {

class TextScrambler {
public:
    // nullopt when the installation's key cannot be read.
    static std::optional<QByteArray> QOR_Encrip(const QByteArray& texto);
    static std::optional<QByteArray> encriptaCadena(const QByteArray& cad) { return QOR_Encrip(cad); }

    // The access code of the scrambling dialog: prefix + ganofis; nullopt when the
    // installation's prefix cannot be read.
    static std::optional<QString> codigoAccesoEncriptar();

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

    // The answer of the dialog's run when the installation's key or prefix cannot be read
    // (no administration database, or sealed values this workstation cannot open).
    static inline const QString kSinClaves =
        QStringLiteral("No se pudieron leer las claves de encriptación de esta instalación. "
                       "Verifique la clave de cifrado de este equipo.");

    // Installation settings (sealed, random for each installation).
    static inline const QString kClaveLlave = QStringLiteral("GCLAVEENCRIPTA");
    static inline const QString kClavePrefijo = QStringLiteral("GPREFIJOENCRIPTA");
};

}  // namespace qor
