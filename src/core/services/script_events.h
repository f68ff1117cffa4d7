#pragma once
// User scripts ("eventos personalizados"): the program runs them by name at fixed points
// (settings loading, module entry, posting), from the custom menu items and from the
// script dialogs. Every run goes through the one interpreter the scripting installs at
// start-up; until one is installed no script runs: TGlobalC.EjecutarEvento answers false
// and an event's preset answer comes back.

#include <QString>
#include <functional>
#include <optional>

namespace qor {

// The interpreter: runs the script stored under the event's name with its two parameters
// and the answer preset for it; the script's answer, or nullopt when no script of that
// name ran.
using ScriptEventRunner = std::function<std::optional<QString>(const QString& evento, const QString& par1,
                                                               const QString& par2, const QString& respuesta)>;

ScriptEventRunner& scriptEventRunner();
// Runs the event through the interpreter; the preset answer when no script ran.
QString ejecutarEventoScript(const QString& evento, const QString& par1, const QString& par2 = {},
                             const QString& respuesta = {});

class ScriptEvents {
public:
    // Runs the user script of that name with gFsPar1 and gFsPar2; true only when a script ran.
    static bool EjecutarEvento(const QString& evento);
    // An interpreter is installed (the items that only run scripts are usable).
    static bool eventosDisponibles();
};

}  // namespace qor
