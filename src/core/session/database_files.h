#pragma once
// Where the databases of the installation lie and how the system connects to them: paths
// relative to the program folder (TGlobalC.gRutaPrograma), paths on a Firebird server
// ("host:path"), the password of the database user (TGlobalC.gClaveBD) and the log
// database that goes with each company database.

#include <QString>

#include "platform/db/connect_params.h"

namespace qor {

class DatabaseFiles {
public:
    // A file of the program folder.
    static QString archivoPrograma(const QString& nombre);
    // The parameters of a database path of the installation: "server:path" goes to that
    // server; a relative local path starts in the program folder. The password is gClaveBD.
    static db::ConnectParams parametrosBD(const QString& ruta);
    // True when the path names a server ("host:path", the host longer than a drive letter).
    static bool esRutaRemota(const QString& ruta);
    // The log database that lies beside a company database: the company path without a
    // final ".FDB" (exactly, upper case) and with ".LOG" appended.
    static QString rutaLog(const QString& rutaEmpresa);
};

}  // namespace qor
