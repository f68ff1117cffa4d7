#pragma once
// TGlobalC's opening of a company: the company database and its log database beside it are
// connected, the structure is checked against the program, the administrator user is made
// sure of, the company's identity is loaded, and the daily check, the copy reminder, the
// automatic copy and the disk-space warning follow. The company opened is always the
// current row of the company list (empresaActual), positioned by the caller.

#include <QString>

#include "app/startup/company_row.h"
#include "core/services/global_state.h"
#include "platform/db/connect_params.h"

namespace qor {

class CompanyOpening : public virtual GlobalCState {
public:
    EmpresaRow empresaActual;  // the current row of the company list

    bool gsalir = false;        // the opening asks the caller to end (or to stay in the selection)
    QString grutaemp;           // the company database's path
    int gtipoemp = 1;
    bool gSucUnica = false;     // the company has one branch
    QString gtipobackup;        // "G": Firebird backup for the automatic copy
    QString gNomEspecificos;    // folder of the specific report layouts
    QString gMenErrorBorra;     // " en la tabla ..." for the messages of refused deletions
    bool gEnHospital = false;   // the health edition (never switched on here)

    // Makes the company of the code the current row; false when EMPRESAS has no such code.
    bool SeleccionarEmpresa(const QString& codigo);

    void AbrirEmpresa();
    // The opening of the embedded HTTP-server start (the caller has positioned the row).
    void AbrirEmpresaSocket(const QString& codigo);
    // Reconnects the current company after a backup or restore.
    void abrirBaseDeDatosActual();
    // Connects only the company database (no log, no checks).
    bool ConectarEmpresa();
    void AbrirEmpresaAnoAnterior();
    // Creates the log database of the company when it is missing; false after an error.
    bool CrearLog();
    // Makes sure the company database has the user ADMIN (without password: the first login
    // sets it) with every operation code but those that take a right away.
    void CrearAdmin();
    // The low-disk warning for the disk of the folder, or empty.
    static QString EspacioLibreUnidad(const QString& raiz, double minimoGb = 10.0);
    void AsignaNomEspecificos();
    void MenErrorBorra(const QString& error);
    // The automatic Firebird backup of the open company into the folder; false when not made.
    bool hacerCopAutFirebird(const QString& carpeta);

    // The company database's path of the current row, by the installation's server rules;
    // may take the company's own server into gservidor.
    QString rutaEmpresa();
    // The log database's path of a company path.
    static QString rutaLog(const QString& rutaEmpresa);

private:
    // Connects the log database of the (connected) company, creating it when missing.
    bool conectarLog(const QString& rutaEmpresa, bool conError);
    bool crearLog(const QString& ruta);
    // Connects the company database; a failure names the database as given.
    bool conectarEmpresa(const QString& ruta, const QString& nombre, bool conError);
    // Everything after the connections: identity, checks, reminder, copy, repairs.
    void cargarEmpresa(const QString& ruta, bool completa);
    void identidad(const QString& ruta);
    void chequearConsistencia();
    bool copiaDeArchivo();
    void repararAreas();
    QString textoServidorArchivo() const;
};

}  // namespace qor
