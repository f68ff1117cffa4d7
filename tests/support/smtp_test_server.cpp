#include "support/smtp_test_server.h"

#include <QFile>
#include <arpa/inet.h>
#include <atomic>
#include <mutex>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <csignal>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace qor::test {

namespace {

// One client: a socket, TLS once started, and a line reader that gives up when the
// server stops or the client stays silent for a few seconds.
class Connection {
public:
    Connection(int fd, std::atomic<bool>& stop) : fd_(fd), stop_(stop) {}
    ~Connection()
    {
        if (ssl_) {
            SSL_shutdown(ssl_);
            SSL_free(ssl_);
        }
        ::close(fd_);
    }
    bool startTls(SSL_CTX* ctx)
    {
        ssl_ = SSL_new(ctx);
        SSL_set_fd(ssl_, fd_);
        return SSL_accept(ssl_) == 1;
    }
    bool tls() const { return ssl_ != nullptr; }
    void send(const QByteArray& line)
    {
        const QByteArray out = line + "\r\n";
        if (ssl_) SSL_write(ssl_, out.constData(), static_cast<int>(out.size()));
        else (void)::write(fd_, out.constData(), static_cast<size_t>(out.size()));
    }
    // A line without its CRLF; false when the client is gone.
    bool readLine(QByteArray& line)
    {
        for (int waited = 0;;) {
            const qsizetype end = buffer_.indexOf("\r\n");
            if (end >= 0) {
                line = buffer_.left(end);
                buffer_.remove(0, end + 2);
                return true;
            }
            if (stop_ || waited > 10000) return false;
            if (!(ssl_ && SSL_pending(ssl_) > 0)) {
                pollfd p{fd_, POLLIN, 0};
                if (::poll(&p, 1, 100) == 0) {
                    waited += 100;
                    continue;
                }
            }
            char chunk[4096];
            const int n = ssl_ ? SSL_read(ssl_, chunk, sizeof chunk) : static_cast<int>(::read(fd_, chunk, sizeof chunk));
            if (n <= 0) return false;
            buffer_.append(chunk, n);
        }
    }

private:
    int fd_;
    std::atomic<bool>& stop_;
    SSL* ssl_ = nullptr;
    QByteArray buffer_;
};

QByteArray arg(const QByteArray& line)
{
    const qsizetype colon = line.indexOf(':');
    QByteArray a = line.mid(colon + 1).trimmed();
    const qsizetype lt = a.indexOf('<');
    const qsizetype gt = a.indexOf('>');
    if (lt >= 0 && gt > lt) a = a.mid(lt + 1, gt - lt - 1);
    return a;
}

}  // namespace

struct SmtpTestServer::Impl {
    Mode mode;
    QString user;
    QString password;
    SSL_CTX* ctx = nullptr;
    int listenFd = -1;
    int port = 0;
    std::atomic<bool> stop{false};
    std::thread thread;
    mutable std::mutex m;
    std::vector<Message> messages;
    QStringList commands;

    void log(const QByteArray& line)
    {
        std::lock_guard lock(m);
        commands << QString::fromUtf8(line);
    }

    void run()
    {
        while (!stop) {
            pollfd p{listenFd, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            const int fd = ::accept(listenFd, nullptr, nullptr);
            if (fd >= 0) session(fd);
        }
    }

    bool authenticate(Connection& c, const QByteArray& line, Message& msg)
    {
        const QList<QByteArray> parts = line.split(' ');
        const QByteArray mech = parts.value(1).toUpper();
        QString u;
        QString p;
        QByteArray data;
        if (mech == "PLAIN") {
            data = parts.value(2);
            if (data.isEmpty()) {
                c.send("334 ");
                if (!c.readLine(data)) return false;
                log(data);
            }
            const QList<QByteArray> f = QByteArray::fromBase64(data).split('\0');
            u = QString::fromUtf8(f.value(1));
            p = QString::fromUtf8(f.value(2));
        } else if (mech == "LOGIN") {
            data = parts.value(2);
            if (data.isEmpty()) {
                c.send("334 VXNlcm5hbWU6");
                if (!c.readLine(data)) return false;
                log(data);
            }
            u = QString::fromUtf8(QByteArray::fromBase64(data));
            c.send("334 UGFzc3dvcmQ6");
            if (!c.readLine(data)) return false;
            log(data);
            p = QString::fromUtf8(QByteArray::fromBase64(data));
        } else {
            c.send("504 Unrecognized authentication type");
            return false;
        }
        if (u != user || p != password) {
            c.send("535 5.7.8 Authentication credentials invalid");
            return false;
        }
        msg.authUser = u;
        msg.authPassword = p;
        msg.mechanism = QString::fromLatin1(mech);
        c.send("235 2.7.0 Authentication successful");
        return true;
    }

    void session(int fd)
    {
        Connection c(fd, stop);
        if (mode == Mode::ImplicitTls && !c.startTls(ctx)) return;
        c.send("220 prueba.local ESMTP");
        Message msg;
        bool authed = false;
        QByteArray line;
        while (c.readLine(line)) {
            log(line);
            const QByteArray verb = line.split(' ').value(0).toUpper();
            if (verb == "EHLO") {
                QList<QByteArray> caps{"prueba.local"};
                if (!c.tls()) caps << "STARTTLS";
                else caps << "AUTH PLAIN LOGIN";
                for (int i = 0; i < caps.size(); ++i) c.send((i + 1 < caps.size() ? "250-" : "250 ") + caps[i]);
            } else if (verb == "HELO") {
                c.send("250 prueba.local");
            } else if (verb == "STARTTLS") {
                if (c.tls()) {
                    c.send("503 TLS already active");
                    continue;
                }
                c.send("220 Ready to start TLS");
                if (!c.startTls(ctx)) return;
            } else if (verb == "AUTH") {
                if (!c.tls()) c.send("538 Encryption required");
                else authed = authenticate(c, line, msg) || authed;
            } else if (verb == "MAIL") {
                if (!authed) {
                    c.send("530 Authentication required");
                    continue;
                }
                msg.from = QString::fromUtf8(arg(line));
                msg.recipients.clear();
                c.send("250 OK");
            } else if (verb == "RCPT") {
                msg.recipients << QString::fromUtf8(arg(line));
                c.send("250 OK");
            } else if (verb == "DATA") {
                c.send("354 End data with <CR><LF>.<CR><LF>");
                QByteArray data;
                QByteArray l;
                while (c.readLine(l) && l != ".") data += (l.startsWith('.') ? l.mid(1) : l) + "\r\n";
                msg.data = data;
                {
                    std::lock_guard lock(m);
                    messages.push_back(msg);
                }
                c.send("250 OK queued");
            } else if (verb == "RSET" || verb == "NOOP") {
                c.send("250 OK");
            } else if (verb == "QUIT") {
                c.send("221 Bye");
                return;
            } else {
                c.send("502 Command not implemented");
            }
        }
    }
};

SmtpTestServer::SmtpTestServer(Mode mode, const TestCertificate& certificate, const QString& user,
                               const QString& password)
    : d_(std::make_unique<Impl>())
{
    std::signal(SIGPIPE, SIG_IGN);  // a client that hangs up must not end the test program
    d_->mode = mode;
    d_->user = user;
    d_->password = password;
    d_->ctx = SSL_CTX_new(TLS_server_method());
    if (!d_->ctx || SSL_CTX_use_certificate_file(d_->ctx, QFile::encodeName(certificate.certFile).constData(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_use_PrivateKey_file(d_->ctx, QFile::encodeName(certificate.keyFile).constData(), SSL_FILETYPE_PEM) != 1)
        throw std::runtime_error("SMTP test server TLS");

    d_->listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (::bind(d_->listenFd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(d_->listenFd, 8) != 0 ||
        ::getsockname(d_->listenFd, reinterpret_cast<sockaddr*>(&a), &len) != 0)
        throw std::runtime_error("SMTP test server socket");
    d_->port = ntohs(a.sin_port);
    d_->thread = std::thread([this] { d_->run(); });
}

SmtpTestServer::~SmtpTestServer()
{
    d_->stop = true;
    d_->thread.join();
    ::close(d_->listenFd);
    SSL_CTX_free(d_->ctx);
}

int SmtpTestServer::port() const
{
    return d_->port;
}

QString SmtpTestServer::hostPort() const
{
    return QStringLiteral("127.0.0.1:%1").arg(d_->port);
}

std::vector<SmtpTestServer::Message> SmtpTestServer::messages() const
{
    std::lock_guard lock(d_->m);
    return d_->messages;
}

QStringList SmtpTestServer::commands() const
{
    std::lock_guard lock(d_->m);
    return d_->commands;
}

}  // namespace qor::test
