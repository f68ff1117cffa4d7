#pragma once
// The module state of TGlobalC that the menus keep: whether the last change of module was
// the user's, the document screen last opened in each module (the main window brings it
// back when the module is entered again), and the values some items set before they open
// their screen.

#include <QString>

#include "core/services/global_state.h"

namespace qor {

class ModuleState : public virtual GlobalCState {
public:
    bool gcambiomodulo = false;  // set by every change of module from the menus
    QString gformactivaContabilidad;
    QString gformactivaFacturacion;
    QString gformactivaInventario;
    QString gformactivaCartera;
    QString gformactivaTesoreria;
    QString gcompval;     // the document codes the numbering screen lists, comma-separated
    QString gcentropres;  // the area or cost centre the budget screen works on
    bool gcontinuacar = false;  // the previous year's company was chosen for the credit bases (TactbaseCR)

    // The remembered screen of the module (any other name counts as "CONTABILIDAD").
    QString& formaActiva(const QString& modulo);
};

}  // namespace qor
