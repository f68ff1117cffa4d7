#include "core/forms/script_events.h"

namespace qor {

ScriptEventRunner& scriptEventRunner()
{
    static ScriptEventRunner runner;
    return runner;
}

QString ejecutarEventoScript(const QString& evento, const QString& par1, const QString& par2, const QString& respuesta)
{
    const ScriptEventRunner& runner = scriptEventRunner();
    return runner ? runner(evento, par1, par2, respuesta) : respuesta;
}

}  // namespace qor
