#include "platform/crypto/secret_cipher.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QStandardPaths>
#include <fcntl.h>
#include <memory>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <unistd.h>

namespace qor::crypto {

namespace {

constexpr int kKeySize = 32;
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

struct CtxDeleter {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CtxPtr = std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter>;

QByteArray decodeKey(const QByteArray& text, const QString& origin)
{
    const auto r = QByteArray::fromBase64Encoding(text.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (!r || r.decoded.size() != kKeySize)
        throw CipherError(QStringLiteral("La clave de cifrado de %1 no es válida (se esperan 32 bytes en Base64).")
                              .arg(origin));
    return r.decoded;
}

QByteArray readKeyFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// Creates the key file with owner-only rights before anything is written into it.
void createKeyFile(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    unsigned char key[kKeySize];
    if (RAND_bytes(key, kKeySize) != 1) throw CipherError(QStringLiteral("No se pudo generar la clave de cifrado."));
    const QByteArray text = QByteArray(reinterpret_cast<const char*>(key), kKeySize).toBase64() + '\n';
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) return;  // another process made it first, or it cannot be made: the read decides
    const bool ok = ::write(fd, text.constData(), static_cast<size_t>(text.size())) == text.size();
    ::close(fd);
    if (!ok) {
        QFile::remove(path);
        throw CipherError(QStringLiteral("No se pudo escribir el archivo de clave %1.").arg(path));
    }
}

QByteArray currentKey()
{
    const QByteArray env = qgetenv("QOR_CLAVE_CIFRADO");
    if (!env.isEmpty()) return decodeKey(env, QStringLiteral("QOR_CLAVE_CIFRADO"));
    const QString path = keyFilePath();
    if (path.isEmpty()) throw CipherError(QStringLiteral("No hay carpeta de configuración para la clave de cifrado."));
    if (!QFile::exists(path)) createKeyFile(path);
    const QByteArray text = readKeyFile(path);
    if (text.isEmpty()) throw CipherError(QStringLiteral("No se pudo leer el archivo de clave %1.").arg(path));
    return decodeKey(text, path);
}

const unsigned char* bytes(const QByteArray& b)
{
    return reinterpret_cast<const unsigned char*>(b.constData());
}

}  // namespace

bool isSealed(const QString& stored)
{
    return stored.startsWith(kSealedPrefix);
}

QString keyFilePath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("clave_cifrado.key"));
}

QString seal(const QString& plain, const QString& context)
{
    const QByteArray key = currentKey();
    const QByteArray aad = context.toUtf8();
    const QByteArray text = plain.toUtf8();
    QByteArray nonce(kNonceSize, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(nonce.data()), kNonceSize) != 1)
        throw CipherError(QStringLiteral("No se pudo cifrar el valor."));

    CtxPtr ctx(EVP_CIPHER_CTX_new());
    QByteArray out(text.size() + kTagSize, '\0');
    int len = 0;
    int total = 0;
    bool ok = ctx && EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
              EVP_EncryptInit_ex(ctx.get(), nullptr, nullptr, bytes(key), bytes(nonce)) == 1 &&
              EVP_EncryptUpdate(ctx.get(), nullptr, &len, bytes(aad), static_cast<int>(aad.size())) == 1 &&
              EVP_EncryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(out.data()), &len, bytes(text),
                                static_cast<int>(text.size())) == 1;
    total = len;
    ok = ok && EVP_EncryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(out.data()) + total, &len) == 1;
    total += len;
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, out.data() + total) == 1;
    if (!ok) throw CipherError(QStringLiteral("No se pudo cifrar el valor."));
    out.truncate(total + kTagSize);
    return kSealedPrefix + QString::fromLatin1((nonce + out).toBase64());
}

std::optional<QString> unseal(const QString& stored, const QString& context)
{
    if (!isSealed(stored)) return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(stored.mid(kSealedPrefix.size()).toLatin1(),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() < kNonceSize + kTagSize) return std::nullopt;
    const QByteArray key = currentKey();
    const QByteArray& all = decoded.decoded;
    const QByteArray nonce = all.left(kNonceSize);
    const QByteArray cipher = all.mid(kNonceSize, all.size() - kNonceSize - kTagSize);
    QByteArray tag = all.right(kTagSize);
    const QByteArray aad = context.toUtf8();

    CtxPtr ctx(EVP_CIPHER_CTX_new());
    QByteArray plain(cipher.size() + 1, '\0');
    int len = 0;
    int total = 0;
    bool ok = ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
              EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, kNonceSize, nullptr) == 1 &&
              EVP_DecryptInit_ex(ctx.get(), nullptr, nullptr, bytes(key), bytes(nonce)) == 1 &&
              EVP_DecryptUpdate(ctx.get(), nullptr, &len, bytes(aad), static_cast<int>(aad.size())) == 1 &&
              EVP_DecryptUpdate(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()), &len, bytes(cipher),
                                static_cast<int>(cipher.size())) == 1;
    total = len;
    ok = ok && EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1 &&
         EVP_DecryptFinal_ex(ctx.get(), reinterpret_cast<unsigned char*>(plain.data()) + total, &len) == 1;
    if (!ok) return std::nullopt;
    total += len;
    plain.truncate(total);
    return QString::fromUtf8(plain);
}

}  // namespace qor::crypto
