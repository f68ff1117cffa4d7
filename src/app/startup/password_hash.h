#pragma once
// How a user's password is kept in USUARIOS.CLAVE: an Argon2id hash with its own salt and
// cost ("$argon2id$..."), made and checked by libsodium. Databases of the earlier program
// keep a reversible digest (a number: the weighted sum of the password's character codes,
// plus the user's id, a salt and the length); it is recognised once, at login, and replaced
// by a hash.

#include <QString>
#include <optional>

namespace qor {

class PasswordHash {
public:
    // A new hash of the password (each call draws a new salt).
    static QString hash(const QString& password);
    // True when the stored text is a hash of this kind.
    static bool isHash(const QString& stored);
    // True when the stored text is a hash of this password.
    static bool verify(const QString& password, const QString& stored);
    // True when a hash was made with weaker settings than today's.
    static bool needsRehash(const QString& stored);

    // The earlier digest: a decimal number.
    static bool isLegacyDigest(const QString& stored);
    // 1·code(c1) + 2·code(c2) + ... over the password's Windows-1252 bytes.
    static qint64 legacyWeightedSum(const QString& password);
    // The earlier digest of a user's password; without a salt it is the weighted sum alone.
    static qint64 legacyDigest(const QString& password, qint64 usuid, std::optional<qint64> salt);
};

}  // namespace qor
