#pragma once
// A local TCP port that listens and never answers: the kernel completes each connection and
// nothing reads from it, as a server that hangs. Closed, the port refuses connections.

#include <QString>

namespace qor::test {

class SilentTcpServer {
public:
    SilentTcpServer();
    ~SilentTcpServer();
    SilentTcpServer(const SilentTcpServer&) = delete;
    SilentTcpServer& operator=(const SilentTcpServer&) = delete;

    int port() const { return port_; }
    // "127.0.0.1/<port>", the way a Firebird connection string names a server on a port.
    QString firebirdServer() const;
    void close();

private:
    int fd_ = -1;
    int port_ = 0;
};

}  // namespace qor::test
