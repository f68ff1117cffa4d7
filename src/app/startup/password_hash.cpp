#include "app/startup/password_hash.h"

#include <sodium.h>
#include <stdexcept>


namespace qor {

namespace {

void iniciarSodium()
{
    static const bool listo = sodium_init() >= 0;
    if (!listo) throw std::runtime_error("No se pudo iniciar la librería de cifrado");
}

// Interactive limits: a login waits a fraction of a second.
constexpr unsigned long long kOps = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr size_t kMem = crypto_pwhash_MEMLIMIT_INTERACTIVE;

}  // namespace

QString PasswordHash::hash(const QString& password)
{
    iniciarSodium();
    const QByteArray clave = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, clave.constData(), static_cast<unsigned long long>(clave.size()), kOps, kMem) != 0)
        throw std::runtime_error("No hay memoria suficiente para cifrar la contraseña");
    return QString::fromLatin1(out);
}

bool PasswordHash::isHash(const QString& stored)
{
    return stored.startsWith(QLatin1String("$argon2id$"));
}

bool PasswordHash::verify(const QString& password, const QString& stored)
{
    if (!isHash(stored)) return false;
    iniciarSodium();
    const QByteArray h = stored.toLatin1();
    const QByteArray clave = password.toUtf8();
    return crypto_pwhash_str_verify(h.constData(), clave.constData(), static_cast<unsigned long long>(clave.size())) == 0;
}

bool PasswordHash::needsRehash(const QString& stored)
{
    iniciarSodium();
    return crypto_pwhash_str_needs_rehash(stored.toLatin1().constData(), kOps, kMem) != 0;
}

bool PasswordHash::isLegacyDigest(const QString& stored)
{
    const QString t = stored.trimmed();
    if (t.isEmpty()) return false;
    for (const QChar c : t)
        if (!c.isDigit()) return false;
    return true;
}

}  // namespace qor
