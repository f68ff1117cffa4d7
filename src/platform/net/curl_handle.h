#pragma once
// What the HTTP client and the SMTP sender share over libcurl: the library's one-time
// set-up, an owned easy handle with the TLS and proxy options every transfer takes, and
// the wait with an idle limit.

#include <QByteArray>
#include <QString>
#include <chrono>
#include <curl/curl.h>
#include <functional>
#include <memory>

namespace qor::net {

struct CurlDeleter {
    void operator()(CURL* h) const { curl_easy_cleanup(h); }
};
using CurlPtr = std::unique_ptr<CURL, CurlDeleter>;

struct TransferLimits {
    // Making the connection (TCP and TLS handshake).
    std::chrono::milliseconds connectTimeout{30000};
    // No byte sent nor received for this long fails the transfer.
    std::chrono::milliseconds idleTimeout{120000};
    // Called now and then while the transfer runs (the caller keeps its windows painted).
    std::function<void()> whileWaiting;
};

// One transfer on its own easy handle: peer verification with the trusted CA file, the
// limits, and with proxyHost empty no proxy at all (the environment's proxy variables are
// ignored), otherwise an HTTP proxy tunnelled with CONNECT.
class CurlTransfer {
public:
    CurlTransfer(const TransferLimits& limits, const QString& proxyHost = {}, int proxyPort = 0);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    // Null when libcurl could not make a handle.
    CURL* handle() const { return handle_.get(); }
    // Runs the transfer; an idle limit reached gives CURLE_OPERATION_TIMEDOUT.
    CURLcode perform();
    // The library's text of a failed transfer: the detailed one when there is one.
    QString errorText(CURLcode code) const;

private:
    static int onProgress(void* self, curl_off_t dltotal, curl_off_t dlnow, curl_off_t ultotal, curl_off_t ulnow);

    CurlPtr handle_;
    TransferLimits limits_;
    QByteArray proxy_;
    char errorBuffer_[CURL_ERROR_SIZE];
    std::chrono::steady_clock::time_point lastActivity_;
    curl_off_t lastBytes_ = -1;
    bool idleReached_ = false;
};

// A host as it may stand in a URL: a name or an address, optionally ":port", nothing else.
bool isPlainHost(const QString& host);

}  // namespace qor::net
