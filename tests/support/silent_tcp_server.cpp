#include "support/silent_tcp_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace qor::test {

SilentTcpServer::SilentTcpServer()
{
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), n) != 0 || ::listen(fd_, 16) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n) != 0)
        throw std::runtime_error("SilentTcpServer: no local port");
    port_ = ntohs(a.sin_port);
}

SilentTcpServer::~SilentTcpServer()
{
    close();
}

QString SilentTcpServer::firebirdServer() const
{
    return QStringLiteral("127.0.0.1/%1").arg(port_);
}

void SilentTcpServer::close()
{
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

}  // namespace qor::test
