#pragma once
// Message digests of texts and streams (MD5, SHA-1) as lower-case hexadecimal, through
// Qt's implementation of the published algorithms. Texts are hashed in their bytes of the
// Windows Latin code page, as the system stores and exchanges them.

#include <QByteArray>
#include <QString>

class QIODevice;

namespace qor {

namespace CryptSHA1 {
// SHA-1 as 40 lower-case hexadecimal digits.
QString SHA1(const QString& texto);
// The 20-byte SHA-1 digest.
QByteArray HashString(const QString& texto);
QString SHA1DigestToString(const QByteArray& digest);
}  // namespace CryptSHA1

namespace Hashes {
enum THashAlgorithm { haMD5 = 0, haSHA1 };
// Digest of the stream from its current position to its end; empty when it cannot be read.
QString CalcHash(QIODevice& Stream, THashAlgorithm Algorithm);
QString CalcHash2(const QString& Str, THashAlgorithm Algorithm);
}  // namespace Hashes

}  // namespace qor
