#pragma once
// The user token of the electronic-invoicing service: a SHA-256 built from the
// installation's identifier, the company's tax identification, the hash of the
// installation's key and the company's e-mail. Identifier and key are secrets of the
// installation (core/services/installation_settings.h).

#include <QString>

namespace qor {

class FelToken {
public:
    // Reads the company's third party (setting GNITTEREMP), stores its e-mail under
    // EMAILEMPRESA and returns the token; without a tax identification it warns "Debe
    // Parametrizar Tercero Empresa en Contabilidad!!!" and returns an empty text.
    static QString GetToken();

    // Without the installation's identifier or key (no administration database, or a
    // sealed value this workstation cannot open) it warns kSinClaves and gives no token.
    static inline const QString kSinClaves =
        QStringLiteral("No se pudieron leer las claves del token de facturación electrónica de esta instalación. "
                       "Verifique la clave de cifrado de este equipo.");

    // Installation settings of the token scheme (sealed, random for each installation).
    static inline const QString kClaveIdentificador = QStringLiteral("GFELTOKENIDENTIFICADOR");
    static inline const QString kClaveSecreto = QStringLiteral("GFELTOKENCLAVE");
};

}  // namespace qor
