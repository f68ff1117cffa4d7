#pragma once
// "Seleccion de Empresa" without its window: the company shown is the current row of the
// company list (TGlobalC.empresaActual), first the one last used; the dialog shows its
// data, lets the user pick another from the list and opens the one shown. Its answer is
// gsalir: cleared when a company was opened, set otherwise.

#include <QDate>
#include <QString>

namespace qor {

class SeleccionEmpresa {
public:
    // Created: moves to the company last used (LISTADO= of "ADMINBD.inf", else the
    // administration setting "ULTEMP"; no move when none matches), warns about a system
    // date after 2030 and names the warnings file.
    static void crear(const QDate& hoy);
    // Activated: gsalir set, so that leaving in any other way than an opening gives up.
    static void activar();

    // The database file as the dialog shows it: a path longer than 38 characters keeps its
    // first folder and its file name ("C:\..\EMPRESA1.FDB").
    static QString archivoCorto(const QString& archivo);
    // The server shown: the installation's when every company lies on it (PREDETERMINADO=S),
    // else the company's own (RUTALOGO).
    static QString servidor();
    // The build date of the program, in words ("Septiembre 24 de 2023").
    static QString fechaPrograma();

    // The list chose a company: it becomes the current row and is remembered in "ULTEMP".
    static bool elegir(const QString& codigo);
    // "Abrir": opens the current row; true when it is open (gsalir cleared).
    static bool abrir();
    // "Salir": gives up.
    static void salir();

    static constexpr const char* kCodigoVersion = "A26";
};

}  // namespace qor
