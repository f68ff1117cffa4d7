#include "core/services/script_events.h"

#include "core/session/global_c.h"

namespace qor {

ScriptEventRunner& scriptEventRunner()
{
    static ScriptEventRunner runner;
    return runner;
}

QString ejecutarEventoScript(const QString& evento, const QString& par1, const QString& par2, const QString& respuesta)
{
    const ScriptEventRunner& runner = scriptEventRunner();
    if (!runner) return respuesta;
    return runner(evento, par1, par2, respuesta).value_or(respuesta);
}

bool ScriptEvents::EjecutarEvento(const QString& evento)
{
    const ScriptEventRunner& runner = scriptEventRunner();
    return runner && runner(evento, GlobalC().gFsPar1, GlobalC().gFsPar2, {}).has_value();
}

bool ScriptEvents::eventosDisponibles()
{
    return bool(scriptEventRunner());
}

}  // namespace qor
