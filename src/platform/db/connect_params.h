#pragma once
// Where and how a connection reaches its database.

#include <QString>
#include <optional>

namespace qor::db {

struct ConnectParams {
    ConnectParams() = default;
    explicit ConnectParams(QString databasePath) : database(std::move(databasePath)) {}

    QString database;  // a local file (embedded engine) or a complete "host:path"
    QString server;    // a Firebird server host; when set, the path is "server:database"
    QString user;      // empty: the user of the installation's settings (see dbUser())
    QString password;  // empty: the password of the installation's settings
    QString role;
    QString charset = QStringLiteral("UTF8");  // the program always talks Unicode
    // Sets the database's forced-writes mode when attaching (kept in the database).
    // Building a new database's schema with it off and turning it on at the end is
    // several times faster than writing every page synchronously.
    std::optional<bool> forcedWrites;
    // Seconds a server has to answer the connection before it is given up (see
    // defaultConnectTimeout()); the embedded engine ignores it.
    std::optional<int> connectTimeout;

    // The text handed to Firebird: "server:database" or the database alone.
    QString connectionString() const;
};

// The database user and password of the installation. Nothing is built into the
// program: they come from the environment (QOR_DB_USER, QOR_DB_PASSWORD, or the
// standard ISC_USER / ISC_PASSWORD), and the user defaults to "SYSDBA", which the
// embedded engine accepts without a password.
QString defaultDbUser();
QString defaultDbPassword();

// The seconds a Firebird server has to answer a new connection when the parameters name
// none: the installation's setting, or 15. Firebird's own wait, three minutes, is far longer
// than anyone waits in front of a frozen window.
int defaultConnectTimeout();
// Sets it (values below 1 put back the 15 seconds).
void setDefaultConnectTimeout(int seconds);

}  // namespace qor::db
