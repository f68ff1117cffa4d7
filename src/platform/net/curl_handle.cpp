#include "platform/net/curl_handle.h"

#include <QRegularExpression>
#include <mutex>

#include "platform/net/tls_trust.h"

namespace qor::net {

CurlTransfer::CurlTransfer(const TransferLimits& limits, const QString& proxyHost, int proxyPort) : limits_(limits)
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    errorBuffer_[0] = '\0';
    handle_.reset(curl_easy_init());
    CURL* h = handle_.get();
    if (!h) return;

    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer_);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray ca = trustedCaFile().toLocal8Bit();
    if (!ca.isEmpty()) curl_easy_setopt(h, CURLOPT_CAINFO, ca.constData());  // copied by libcurl
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits_.connectTimeout.count()));
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &CurlTransfer::onProgress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, this);

    if (proxyHost.trimmed().isEmpty()) {
        curl_easy_setopt(h, CURLOPT_PROXY, "");
    } else {
        proxy_ = QStringLiteral("http://%1:%2").arg(proxyHost.trimmed()).arg(proxyPort).toUtf8();
        curl_easy_setopt(h, CURLOPT_PROXY, proxy_.constData());
        curl_easy_setopt(h, CURLOPT_HTTPPROXYTUNNEL, 1L);
    }
}

// libcurl calls this at least about once a second, and whenever bytes move.
int CurlTransfer::onProgress(void* self, curl_off_t, curl_off_t dlnow, curl_off_t, curl_off_t ulnow)
{
    auto* t = static_cast<CurlTransfer*>(self);
    const auto now = std::chrono::steady_clock::now();
    if (dlnow + ulnow != t->lastBytes_) {
        t->lastBytes_ = dlnow + ulnow;
        t->lastActivity_ = now;
    } else if (now - t->lastActivity_ > t->limits_.idleTimeout) {
        t->idleReached_ = true;
        return 1;  // aborts the transfer
    }
    if (t->limits_.whileWaiting) t->limits_.whileWaiting();
    return 0;
}

CURLcode CurlTransfer::perform()
{
    lastActivity_ = std::chrono::steady_clock::now();
    lastBytes_ = -1;
    idleReached_ = false;
    const CURLcode rc = curl_easy_perform(handle_.get());
    return idleReached_ && rc == CURLE_ABORTED_BY_CALLBACK ? CURLE_OPERATION_TIMEDOUT : rc;
}

QString CurlTransfer::errorText(CURLcode code) const
{
    if (idleReached_) return QString::fromUtf8(curl_easy_strerror(CURLE_OPERATION_TIMEDOUT));
    if (errorBuffer_[0]) return QString::fromUtf8(errorBuffer_).trimmed();
    return QString::fromUtf8(curl_easy_strerror(code));
}

bool isPlainHost(const QString& host)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9._-]+(:[0-9]{1,5})?$"));
    return re.match(host).hasMatch();
}

}  // namespace qor::net
