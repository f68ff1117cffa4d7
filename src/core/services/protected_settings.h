#pragma once
// Settings that hold a secret (mail passwords): stored sealed (platform/crypto), never in
// plain text, never logged or shown. A value still stored in plain text by an earlier
// version is read once and stored sealed in its place.

#include <QString>

namespace qor {

class ProtectedSettings {
public:
    // Company setting (key upper-cased). "" when missing, or when the sealed value does not
    // open with this workstation's key.
    static QString LeeVarSecreta(const QString& key);
    // Stores the value sealed ("" stays ""); when it cannot be sealed, nothing is stored and
    // the user is told.
    static void GrabaVarSecreta(const QString& key, const QString& value);

    // The same for an administration setting (key as given); "" while no administration
    // database is open.
    static QString LeeVarAdSecreta(const QString& key);
    static void GrabaVarAdSecreta(const QString& key, const QString& value);
    // The sealed form an administration setting's value is stored in, for a database that
    // is not the open one (a new installation's). Raises crypto::CipherError without a key.
    static QString selladoAd(const QString& key, const QString& value);
};

}  // namespace qor
