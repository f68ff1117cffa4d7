#pragma once
// Firebird's backup service: a consistent copy of a live database into a backup file, made
// by the engine that serves the database (the embedded engine for a local file, the server
// otherwise), so other users may go on working while it runs. Both paths are as that
// engine sees them.

#include <QString>
#include <functional>

#include "platform/db/connect_params.h"

namespace qor::db {

class BackupService {
public:
    // One line of the service's verbose output ("gbak:writing data for table ...").
    using LineSink = std::function<void(const QString&)>;

    // Backs up the database named by the parameters (server, path, user, password) into
    // the file and returns when the service has finished, passing each verbose line to the
    // sink. Errors of the service (a database it cannot open, a file it cannot write) raise
    // DbError with Firebird's text.
    static void backup(const ConnectParams& database, const QString& backupFile, const LineSink& onLine = {});

    // The service manager's name and the database path as the service sees them: a path
    // written "host:path" (the host longer than a drive letter) goes to that host's service.
    struct Target {
        QString service;   // "service_mgr" (embedded) or "host:service_mgr"
        QString database;  // the path on that host
    };
    static Target targetOf(const ConnectParams& database);
};

}  // namespace qor::db
