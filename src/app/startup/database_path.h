#pragma once
// The road to the installation's data: "ADMINBD.inf" in the program folder names the
// Firebird server and the administration database; RutaBD reads it, refuses entry while the
// administrator has locked it, connects the administration database and keeps the backup
// schedule of its companies in order. Besides the keys every installation has, TIEMPOCONEXION=
// gives the seconds a database server has to answer a connection (15 when absent).

#include <QString>

namespace qor::db {
class DbError;
}

namespace qor {

class DatabasePath {
public:
    // Reads "ADMINBD.inf" and connects the administration database; false (after its
    // message) when the program must end.
    static bool RutaBD();
    // The same for the embedded HTTP-server start: no entry lock, no backup schedule work.
    static bool RutaBDSocket();

    // The administration path ("server:path" or the path alone), and the fields above;
    // empty after an error message when the file is missing, too large for a settings file or
    // names no database.
    static QString LeeLinea();
    // One key of the file ("EMPRESA="): the value of its first line, or empty.
    static QString LeeValorLinea(const QString& clave);
    // Replaces the lines of one key, or adds it, keeping every other line.
    static bool ModificaLinea(const QString& clave, const QString& valor);
    // Tells when the machine runs on one processor.
    static void verificaProcesadores();

private:
    static bool conectarAdministracion(bool completo);
    // A wrong password, the cause the engine gave, or the usual guess with the engine's text.
    static void errorConexion(const QString& ruta, const db::DbError& error, bool conSql);
    static void avisarCopiasVencidas();
    static void repararColumnasCopia();
    static void valoresInicialesCopia();
};

}  // namespace qor
