#pragma once
// Which certificates the program's HTTPS and SMTP connections trust. Peers are always
// verified (certificate chain and host name); by default against the system's store. A
// CA file given here (an installation's private authority, or the certificate a test
// generates) is trusted instead.

#include <QString>

namespace qor::net {

QString trustedCaFile();
// An empty path goes back to the system's store.
void setTrustedCaFile(const QString& path);

}  // namespace qor::net
