#pragma once
// The user token of the electronic-invoicing service: a SHA-256 built from the provider's
// identifier, the company's tax identification, the hash of the provider's key and the
// company's e-mail.

#include <QString>

namespace qor {

class FelToken {
public:
    // Reads the company's third party (setting GNITTEREMP), stores its e-mail under
    // EMAILEMPRESA and returns the token; without a tax identification it warns "Debe
    // Parametrizar Tercero Empresa en Contabilidad!!!" and returns an empty text.
    static QString GetToken();

    // Installation settings of the token scheme, with their former built-in values.
    static inline const QString kClaveIdentificador = QStringLiteral("GFELTOKENIDENTIFICADOR");
    static inline const QString kClaveSecreto = QStringLiteral("GFELTOKENCLAVE");
    static inline const QString kIdentificadorPorDefecto = QStringLiteral("123456789");
    static inline const QString kSecretoPorDefecto = QStringLiteral("KALMETQORFELTOKN");
};

}  // namespace qor
