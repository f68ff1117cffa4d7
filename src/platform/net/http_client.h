#pragma once
// One HTTP(S) request through libcurl: method, URL, headers, body, limits; the answer's
// status and bytes, or where it failed. Peers are verified (tls_trust.h); no proxy.

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <utility>
#include <vector>

#include "platform/net/curl_handle.h"

namespace qor::net {

struct HttpRequest {
    QByteArray method = "GET";
    QUrl url;
    // Each replaces a header of the same name that the client would send by itself.
    std::vector<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;  // empty: no body is sent
    QByteArray userAgent = "Kalmet QOR";
    TransferLimits limits;
};

struct HttpResponse {
    enum class Failure {
        None,     // an answer arrived (whatever its status)
        Setup,    // the client or the request could not be made
        Connect,  // the host could not be resolved or reached
        Transfer  // sending or receiving failed, timed out, or TLS was refused
    };
    Failure failure = Failure::None;
    int errorCode = 0;  // libcurl's code of the failure
    QString errorText;
    long status = 0;
    QByteArray body;

    bool answered() const { return failure == Failure::None; }
    bool success() const { return answered() && status >= 200 && status < 300; }
};

HttpResponse sendHttp(const HttpRequest& request);

}  // namespace qor::net
