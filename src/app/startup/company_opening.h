#pragma once
// The opening of a company: the company database and its log database beside it are
// connected, the structure is checked against the program, the administrator user is made
// sure of, the company's identity is loaded, and the daily check, the copy reminder, the
// automatic copy and the disk-space warning follow. The company opened is always the
// current row of the company list (empresaActual), positioned by the caller.

#include <QString>

namespace qor {

class CompanyOpening {
public:
    // Makes the company of the code the current row; false when EMPRESAS has no such code.
    static bool SeleccionarEmpresa(const QString& codigo);

    static void AbrirEmpresa();
    // The opening of the embedded HTTP-server start (the caller has positioned the row).
    static void AbrirEmpresaSocket(const QString& codigo);
    // Reconnects the current company after a backup or restore.
    static void abrirBaseDeDatosActual();
    // Connects only the company database (no log, no checks).
    static bool ConectarEmpresa();
    static void AbrirEmpresaAnoAnterior();
    // Creates the log database of the company when it is missing; false after an error.
    static bool CrearLog();
    // Makes sure the company database has the user ADMIN (without password: the first login
    // sets it) with every operation code but those that take a right away.
    static void CrearAdmin();
    // The low-disk warning for the disk of the folder, or empty.
    static QString EspacioLibreUnidad(const QString& raiz, double minimoGb = 10.0);
    // The free space under which the opening warns (10 GB; tests that are not about the
    // warning set 0, so the machine they run on does not decide what they see).
    static inline double espacioMinimoGb = 10.0;
    // The automatic Firebird backup of the open company into the folder; false when not made.
    static bool hacerCopAutFirebird(const QString& carpeta);

    // The company database's path of the current row, by the installation's server rules;
    // may take the company's own server into gservidor.
    static QString rutaEmpresa();

private:
    // Connects the log database of the (connected) company, creating it when missing.
    static bool conectarLog(const QString& rutaEmpresa, bool conError);
    static bool crearLog(const QString& ruta);
    // Connects the company database; a failure names the database as given.
    static bool conectarEmpresa(const QString& ruta, const QString& nombre, bool conError);
    // Everything after the connections: identity, checks, reminder, copy, repairs.
    static void cargarEmpresa(const QString& ruta, bool completa);
    static void identidad(const QString& ruta);
    static void chequearConsistencia();
    static bool copiaDeArchivo();
    static void repararAreas();
    static QString textoServidorArchivo();
};

}  // namespace qor
