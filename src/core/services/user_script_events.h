#pragma once
// The user-script events that services run at fixed points (TGlobalC.EjecutarEvento) and
// the parameters handed to the script. The scripting installs the runner; until then no
// event runs.

#include <QString>
#include <functional>

#include "core/services/global_state.h"

namespace qor {

class UserScriptEvents : public virtual GlobalCState {
public:
    QString gFsPar1;  // first parameter read by the script of an event
    QString gFsPar2;

    // Runs the script stored under the event's name; true only when a script ran.
    std::function<bool(const QString& evento)> ejecutorEventos;
    bool EjecutarEvento(const QString& evento) { return ejecutorEventos && ejecutorEventos(evento); }
};

}  // namespace qor
