#pragma once
// An HTTPS server on 127.0.0.1 (a port the OS chooses) for the tests of the program's
// HTTPS requests: it records every request and gives the answer the test set, optionally
// after a silence longer than the client's limit.

#include <QByteArray>
#include <QString>
#include <chrono>
#include <map>
#include <memory>
#include <vector>

#include "support/test_certificate.h"

namespace qor::test {

class HttpsTestServer {
public:
    struct Request {
        QByteArray method;
        QByteArray target;  // path and query
        std::multimap<QByteArray, QByteArray> headers;  // names in lower case
        QByteArray body;
        QByteArray header(const QByteArray& name) const;
        bool hasHeader(const QByteArray& name) const { return headers.count(name.toLower()) > 0; }
    };

    explicit HttpsTestServer(const TestCertificate& certificate);
    ~HttpsTestServer();
    HttpsTestServer(const HttpsTestServer&) = delete;
    HttpsTestServer& operator=(const HttpsTestServer&) = delete;

    int port() const;
    QString hostPort() const;  // "127.0.0.1:port"

    void answer(int status, const QByteArray& body, const QByteArray& contentType = "text/plain");
    // Stay silent this long before answering (cut short when the server stops).
    void silence(std::chrono::milliseconds d);
    std::vector<Request> requests() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// A loopback port with nobody listening (a connection to it is refused).
int closedLoopbackPort();

}  // namespace qor::test
