#pragma once
// TGlobalC's road to the installation's data: "ADMINBD.inf" in the program folder names the
// Firebird server and the administration database; RutaBD reads it, refuses entry while the
// administrator has locked it, connects the administration database and keeps the backup
// schedule of its companies in order.

#include <QString>

#include "core/services/global_state.h"
#include "platform/db/connect_params.h"

namespace qor {

class DatabasePath : public virtual GlobalCState {
public:
    DatabasePath();

    // The program folder: where "ADMINBD.inf" lies and relative database paths start
    // (empty: the current folder).
    QString gRutaPrograma;
    // From "ADMINBD.inf"
    QString gservidor;          // SERVIDOR=: the Firebird server; empty: local files, embedded
    bool gpredet = true;        // PREDETERMINADO=: every company lies on gservidor
    bool gBloqEntrada = false;  // BLOQENTRADA=S: nobody may enter while set
    QString gEmpresaDefecto;    // EMPRESA=: the company opened at start
    QString gCodEmp;            // LISTADO=: the company pre-selected in the company list
    // The password of the database user, for every connection of the system; it comes from
    // the installation's environment, never from the program.
    QString gClaveBD;

    // Reads "ADMINBD.inf" and connects the administration database; false (after its
    // message) when the program must end.
    bool RutaBD();
    // The same for the embedded HTTP-server start: no entry lock, no backup schedule work.
    bool RutaBDSocket();

    // The administration path ("server:path" or the path alone), and the fields above;
    // empty after an error message when the file is missing or names no database.
    QString LeeLinea();
    // One key of the file ("EMPRESA="): the value of its first line, or empty.
    QString LeeValorLinea(const QString& clave);
    // Replaces the lines of one key, or adds it, keeping every other line.
    bool ModificaLinea(const QString& clave, const QString& valor);
    // Tells when the machine runs on one processor.
    void verificaProcesadores();

    // A file of the program folder.
    QString archivoPrograma(const QString& nombre) const;
    // The parameters of a database path of the installation: "server:path" goes to that
    // server; a relative local path starts in the program folder. The password is gClaveBD.
    db::ConnectParams parametrosBD(const QString& ruta) const;
    // True when the path names a server ("host:path", the host longer than a drive letter).
    static bool esRutaRemota(const QString& ruta);

private:
    bool conectarAdministracion(bool completo);
    void errorConexion(const QString& ruta, const QString& error, bool conSql);
    void avisarCopiasVencidas();
    void repararColumnasCopia();
    void valoresInicialesCopia();
};

}  // namespace qor
