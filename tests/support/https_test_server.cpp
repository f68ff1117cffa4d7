#include "support/https_test_server.h"

#include <QFile>
#include <arpa/inet.h>
#include <condition_variable>
#include <csignal>
#include <httplib.h>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace qor::test {

struct HttpsTestServer::Impl {
    std::unique_ptr<httplib::SSLServer> server;
    std::thread thread;
    int port = 0;
    mutable std::mutex m;
    std::condition_variable stopped;
    bool stopping = false;
    int status = 200;
    QByteArray body;
    QByteArray contentType = "text/plain";
    std::chrono::milliseconds silence{0};
    std::vector<Request> requests;
};

QByteArray HttpsTestServer::Request::header(const QByteArray& name) const
{
    const auto it = headers.find(name.toLower());
    return it == headers.end() ? QByteArray() : it->second;
}

HttpsTestServer::HttpsTestServer(const TestCertificate& certificate) : d_(std::make_unique<Impl>())
{
    std::signal(SIGPIPE, SIG_IGN);  // a client that hangs up must not end the test program
    d_->server = std::make_unique<httplib::SSLServer>(QFile::encodeName(certificate.certFile).constData(),
                                                      QFile::encodeName(certificate.keyFile).constData());
    if (!d_->server->is_valid()) throw std::runtime_error("HTTPS test server");
    const auto handler = [this](const httplib::Request& req, httplib::Response& res) {
        std::unique_lock lock(d_->m);
        Request r;
        r.method = QByteArray::fromStdString(req.method);
        r.target = QByteArray::fromStdString(req.target);
        for (const auto& [k, v] : req.headers) r.headers.emplace(QByteArray::fromStdString(k).toLower(), QByteArray::fromStdString(v));
        r.body = QByteArray::fromStdString(req.body);
        d_->requests.push_back(std::move(r));
        if (d_->silence.count() > 0) d_->stopped.wait_for(lock, d_->silence, [this] { return d_->stopping; });
        res.status = d_->status;
        res.set_content(d_->body.toStdString(), d_->contentType.toStdString());
    };
    d_->server->Get(".*", handler);
    d_->server->Post(".*", handler);
    d_->server->Put(".*", handler);
    d_->server->Delete(".*", handler);
    d_->port = d_->server->bind_to_any_port("127.0.0.1");
    if (d_->port <= 0) throw std::runtime_error("HTTPS test server port");
    d_->thread = std::thread([this] { d_->server->listen_after_bind(); });
    // stop() only reaches a server that already runs its loop
    while (!d_->server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

HttpsTestServer::~HttpsTestServer()
{
    {
        std::lock_guard lock(d_->m);
        d_->stopping = true;
    }
    d_->stopped.notify_all();
    d_->server->stop();
    d_->thread.join();
}

int HttpsTestServer::port() const
{
    return d_->port;
}

QString HttpsTestServer::hostPort() const
{
    return QStringLiteral("127.0.0.1:%1").arg(d_->port);
}

void HttpsTestServer::answer(int status, const QByteArray& body, const QByteArray& contentType)
{
    std::lock_guard lock(d_->m);
    d_->status = status;
    d_->body = body;
    d_->contentType = contentType;
}

void HttpsTestServer::silence(std::chrono::milliseconds d)
{
    std::lock_guard lock(d_->m);
    d_->silence = d;
}

std::vector<HttpsTestServer::Request> HttpsTestServer::requests() const
{
    std::lock_guard lock(d_->m);
    return d_->requests;
}

int closedLoopbackPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t len = sizeof a;
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    ::close(fd);
    return ntohs(a.sin_port);
}

}  // namespace qor::test
