#pragma once
// Secrets kept in the settings (mail passwords): sealed with AES-256-GCM under a key that
// never goes into the database. The stored form is "enc:v1:" + Base64(nonce | ciphertext |
// tag); the setting's key is bound in as associated data, so a sealed value copied under
// another key does not open.
//
// The key: the environment variable QOR_CLAVE_CIFRADO (Base64 of 32 bytes) when set, else
// the key file "clave_cifrado.key" of the user's configuration folder, created with 32
// random bytes and mode 0600 on first use. Workstations that share a database share the
// key by copying that file or by the variable.

#include <QString>
#include <optional>
#include <stdexcept>

namespace qor::crypto {

class CipherError : public std::runtime_error {
public:
    explicit CipherError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};

inline const QString kSealedPrefix = QStringLiteral("enc:v1:");

bool isSealed(const QString& stored);
// Raises CipherError when there is no usable key.
QString seal(const QString& plain, const QString& context);
// nullopt when the value does not open with this key and context (another key, altered
// text); raises CipherError when there is no usable key.
std::optional<QString> unseal(const QString& stored, const QString& context);

QString keyFilePath();

}  // namespace qor::crypto
