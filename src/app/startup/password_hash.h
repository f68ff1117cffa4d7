#pragma once
// How a user's password is kept in USUARIOS.CLAVE: an Argon2id hash with its own salt and
// cost ("$argon2id$..."), made and checked by libsodium. Databases of the earlier program
// may still hold its digest (a number: the weighted sum of the password's character codes,
// plus the user's id, a salt and the length). Many passwords share one such number, so it
// is only recognised, never checked: its user needs a new password from an administrator.

#include <QString>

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
};

}  // namespace qor
