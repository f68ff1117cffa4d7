#pragma once
// What the main window works out without its widgets: the period, branch and user it
// shows with the branch's period locks, the menu items and toolbar buttons the company's
// settings and the user's rights show, the relabelling for schools, the branch
// synchronisation timer, the changes of user and company, and the audit of the exit.

#include <QHash>
#include <QString>
#include <functional>
#include <vector>

#include "core/services/menu_item.h"

namespace qor {

// Services of other subsystems that the main window calls; each owner installs its own.
struct GanchosPrincipal {
    // Custom menu items of the module (menu, module, the most items).
    std::function<void(std::vector<MenuItem>& menu, const QString& modulo, int maximo)> activarMenuPerso;
    // Branch synchronisation: direction ("B", "S"), tables flag, movements "S"/"N", movement type.
    std::function<void(const QString& direccion, bool tablas, const QString& movimientos, const QString& tipo)>
        sincronizaTablas;
    // Touch selling: builds the touch pages and the restaurant forms.
    std::function<void()> prepararTouch;
    // The touch button: the touch sale, the restaurant menu or the tables board.
    std::function<void()> abrirTouch;
    // Refreshes the kitchen screen while it is shown.
    std::function<void()> refrescarCocina;
    // Refreshes the open master datasets after a change of company.
    std::function<void()> destruirFormas;
};
GanchosPrincipal& ganchosPrincipal();

class ReglasPrincipal {
public:
    struct TextosPeriodo {
        QString periodo;   // lblperiodo: "MARZO - 2026"
        QString sucursal;  // "SUCURSAL: " + NOMSUC
        QString usuario;   // "USUARIO: " + NOMBRE
    };
    // The labels of the period, branch and user, and the five period locks of the branch.
    static TextosPeriodo ActivarPeriodo();

    // The settings-driven items of the installed module menu, after the permission filter
    // (each of them may show again an item the filter hid), the school relabelling, the
    // tax-type captions and touch selling.
    static void ajustarMenu(const QString& modulo);
    // The relabelling of menus for schools (vbandera 5).
    static void CambiarInterface(int vbandera);
    // Visibility of the toolbar buttons that the settings and the user's rights decide.
    static QHash<QString, bool> botonesBarra(const QString& modulo);
    // The caption of the tax-type items for the fiscal year.
    static QString captionTipoCree(const QString& anofis);

    // Synchronisation: the server's date and time become the start; true when one of the
    // synchronisation settings asks for the timer.
    static bool iniciarSincronizacion();
    // Whole minutes since the start of synchronisation, by the database server.
    static int minutosSincronizacion();
    struct Sincronizacion {
        bool tablas = false;
        bool movimientos = false;
        bool debida() const { return tablas || movimientos; }
    };
    // What is due after that many minutes (each setting holds its interval in minutes; an
    // interval that is not a positive whole number is never due).
    static Sincronizacion sincronizacionDebida(int minutos);
    // The synchronisation tick: asks "Desea actualizar informacion" when something is due
    // and runs it both ways on Yes.
    static void tickSincronizacion();

    // The active module stored for the user (its next start enters it).
    static void guardarModulo();
    // The exit: module stored again and "E/S Sale de Módulo " + module audited.
    static void registrarSalida();

    // The change of user after the login form: false (gsalir set, after the warning) when
    // the program must close; a new user clears the remembered screens, asks for the full
    // settings load and is audited. cambiado tells whether the user changed.
    static bool cambioDeUsuario(const QString& usuidAnterior, const QString& nombreAnterior, bool* cambiado);
};

}  // namespace qor
