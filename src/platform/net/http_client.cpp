#include "platform/net/http_client.h"

namespace qor::net {

namespace {

size_t collect(char* data, size_t size, size_t count, void* target)
{
    static_cast<QByteArray*>(target)->append(data, static_cast<qsizetype>(size * count));
    return size * count;
}

struct HeaderList {
    curl_slist* list = nullptr;
    ~HeaderList() { curl_slist_free_all(list); }
    bool add(const QByteArray& line)
    {
        curl_slist* l = curl_slist_append(list, line.constData());
        if (!l) return false;
        list = l;
        return true;
    }
};

HttpResponse failed(HttpResponse::Failure f, int code, const QString& text)
{
    HttpResponse r;
    r.failure = f;
    r.errorCode = code;
    r.errorText = text;
    return r;
}

bool isConnectFailure(CURLcode c)
{
    return c == CURLE_COULDNT_RESOLVE_HOST || c == CURLE_COULDNT_CONNECT;
}

}  // namespace

HttpResponse sendHttp(const HttpRequest& request)
{
    CurlTransfer transfer(request.limits);
    CURL* h = transfer.handle();
    if (!h) return failed(HttpResponse::Failure::Setup, CURLE_FAILED_INIT, QStringLiteral("libcurl"));
    const QByteArray url = request.url.toEncoded();
    const bool httpUrl = request.url.isValid() &&
                         (request.url.scheme() == QLatin1String("https") || request.url.scheme() == QLatin1String("http")) &&
                         !request.url.host().isEmpty() && request.url.userInfo().isEmpty();
    if (!httpUrl || request.method.isEmpty())
        return failed(HttpResponse::Failure::Setup, CURLE_URL_MALFORMAT, QString::fromUtf8(url));

    curl_easy_setopt(h, CURLOPT_URL, url.constData());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_USERAGENT, request.userAgent.constData());

    const QByteArray method = request.method.toUpper();
    if (!request.body.isEmpty()) {
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body.constData());
        if (method != "POST") curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, method.constData());
    } else if (method == "GET") {
        curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    } else if (method == "POST") {
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE, 0L);
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, "");
    } else {
        curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, method.constData());
    }

    HeaderList headers;
    bool headersOk = headers.add("Expect:");  // the body goes at once, without waiting for 100
    for (const auto& [name, value] : request.headers) {
        if (name.contains('\r') || name.contains('\n') || value.contains('\r') || value.contains('\n') ||
            name.contains(':'))
            return failed(HttpResponse::Failure::Setup, CURLE_BAD_FUNCTION_ARGUMENT, QString::fromUtf8(name));
        headersOk = headersOk && headers.add(name + ": " + value);
    }
    if (!headersOk) return failed(HttpResponse::Failure::Setup, CURLE_OUT_OF_MEMORY, QStringLiteral("headers"));
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.list);

    HttpResponse r;
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &r.body);
    const CURLcode rc = transfer.perform();
    if (rc != CURLE_OK) {
        const auto f = isConnectFailure(rc) ? HttpResponse::Failure::Connect
                       : rc == CURLE_URL_MALFORMAT || rc == CURLE_UNSUPPORTED_PROTOCOL ? HttpResponse::Failure::Setup
                                                                                      : HttpResponse::Failure::Transfer;
        return failed(f, rc, transfer.errorText(rc));
    }
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &r.status);
    return r;
}

}  // namespace qor::net
