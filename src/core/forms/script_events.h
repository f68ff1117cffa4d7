#pragma once
// How the script dialogs run a user script's event: the event's name, its two parameters
// (the script's first and second parameter fields) and the answer preset for the script;
// the script's answer is returned. The scripting installs the runner at start-up; until
// then no event runs and the preset answer comes back.

#include <QString>
#include <functional>

namespace qor {

using ScriptEventRunner =
    std::function<QString(const QString& evento, const QString& par1, const QString& par2, const QString& respuesta)>;

ScriptEventRunner& scriptEventRunner();
// Runs the event through the installed runner (the preset answer without one).
QString ejecutarEventoScript(const QString& evento, const QString& par1, const QString& par2 = {},
                             const QString& respuesta = {});

}  // namespace qor
