#include "platform/net/tls_trust.h"

namespace qor::net {

namespace {

QString& caFile()
{
    static QString path;
    return path;
}

}  // namespace

QString trustedCaFile()
{
    return caFile();
}

void setTrustedCaFile(const QString& path)
{
    caFile() = path;
}

}  // namespace qor::net
