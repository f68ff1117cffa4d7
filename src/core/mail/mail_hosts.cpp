#include "core/mail/mail_hosts.h"

#include "platform/net/curl_handle.h"

namespace qor {

std::optional<HostPort> parseHostPort(const QString& text, int defaultPort)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || !net::isPlainHost(t)) return std::nullopt;
    HostPort hp{t.section(QLatin1Char(':'), 0, 0), defaultPort};
    if (t.contains(QLatin1Char(':'))) {
        bool ok = false;
        hp.port = t.section(QLatin1Char(':'), 1).toInt(&ok);
        if (!ok || hp.port <= 0 || hp.port > 65535) return std::nullopt;
    }
    return hp;
}

}  // namespace qor
