#pragma once
// The road of the program's start, from the administration database to the event loop:
// the company (the default one or the company dialog), the engine check, the user script
// named on the command line, the login, the posting transactions, the right to enter, the
// branch and period, the audit line of the entry and the main window. Every failure on the
// way ends the program after its message.
//
// The windows of the road are the program's (or a test's): the start calls them through
// PantallasInicio and runs headless everywhere else.

#include <QString>
#include <functional>

#include "app/startup/startup_mode.h"

namespace qor {

struct PantallasInicio {
    // The company dialog, modal: it opens the chosen company (gsalir cleared) or gives up.
    std::function<void()> seleccionarEmpresa;
    // The login dialog, modal: it leaves the user in gusuario, or nobody.
    std::function<void()> login;
    // The branch and period dialog: shown modally, or accepted from code without showing
    // (mostrar false). True when an allowed branch was accepted.
    std::function<bool(bool mostrar)> sucursalPeriodo;
    // The main window connects the company (Conectar with true).
    std::function<void()> conectarPrincipal;
};

// Settings of the embedded HTTP-server start: the unattended run, and its service user.
inline constexpr char16_t kInicioServidor[] = u"GSOCKETWEBINICIO";
inline constexpr char16_t kUsuarioServidor[] = u"GSOCKETWEBUSUARIO";  // the login name; empty: "ADMIN"
inline constexpr char16_t kClaveServidor[] = u"GSOCKETWEBCLAVE";      // sealed

inline constexpr char16_t kAccesoDirectoNoValido[] = u"Parámetro de Acceso Directo No Válido";
inline constexpr char16_t kServidorNoDisponible[] =
    u"El servidor HTTP integrado (modo SWE) no está disponible en esta versión.\nEl programa se cerrará.";
inline constexpr char16_t kApiSpeedNoDisponible[] =
    u"La importación automática de ventas de estaciones de combustible (modo APISPEED) no está disponible en esta "
    u"versión.\nEl programa se cerrará.";

class ProgramStart {
public:
    // BucleEventos: the user works in the main window; Terminar: the run ended as asked (no
    // user, a one-job mode, a script); Error: the installation or the company could not be
    // opened.
    enum class Fin { BucleEventos, Terminar, Error };

    ProgramStart(ModoInicio modo, PantallasInicio pantallas);

    // From the administration database to the main window: connects the administration
    // database (RutaBD, or RutaBDSocket in server mode) and walks the road. BucleEventos
    // when the user works in the main window.
    Fin ejecutar();

    const ModoInicio& modo() const { return modo_; }

private:
    bool inicioServidor() const;
    // The user script named on the command line runs (once); "Parámetro de Acceso Directo
    // No Válido" when there is no such script.
    void ejecutarScript();
    bool login();
    void prepararTransacciones();

    ModoInicio modo_;
    PantallasInicio pantallas_;
};

}  // namespace qor
