#include "core/lib/hashes.h"

#include <QCryptographicHash>
#include <QIODevice>

#include "platform/text/win1252.h"

namespace qor {

namespace {

QCryptographicHash::Algorithm algoritmo(Hashes::THashAlgorithm a)
{
    return a == Hashes::haMD5 ? QCryptographicHash::Md5 : QCryptographicHash::Sha1;
}

}  // namespace

QByteArray CryptSHA1::HashString(const QString& texto)
{
    return QCryptographicHash::hash(text::toWin1252(texto), QCryptographicHash::Sha1);
}

QString CryptSHA1::SHA1DigestToString(const QByteArray& digest)
{
    return QString::fromLatin1(digest.toHex());
}

QString CryptSHA1::SHA1(const QString& texto)
{
    return SHA1DigestToString(HashString(texto));
}

QString Hashes::CalcHash(QIODevice& Stream, THashAlgorithm Algorithm)
{
    if (!Stream.isReadable()) return {};
    QCryptographicHash h(algoritmo(Algorithm));
    if (!h.addData(&Stream)) return {};
    return QString::fromLatin1(h.result().toHex());
}

QString Hashes::CalcHash2(const QString& Str, THashAlgorithm Algorithm)
{
    return QString::fromLatin1(QCryptographicHash::hash(text::toWin1252(Str), algoritmo(Algorithm)).toHex());
}

}  // namespace qor
