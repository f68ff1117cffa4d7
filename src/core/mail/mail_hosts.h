#pragma once
// Where the mail services connect: hosts given by the installation's settings as "host"
// or "host:port".

#include <QString>
#include <optional>

namespace qor {

struct HostPort {
    QString host;
    int port = 0;
};

// nullopt for an empty text or one that is not a plain host name or address with an
// optional port; the port defaults to defaultPort.
std::optional<HostPort> parseHostPort(const QString& text, int defaultPort);

}  // namespace qor
