#pragma once
// The state of TGlobalC that the main window keeps current: the period lock of each module
// (from the current branch), the settings screens that saved during this run, the
// switches the main window reads from the settings, and the flag of a running change of
// module.

#include <QString>

#include "core/services/global_state.h"

namespace qor {

class MainWindowState : public virtual GlobalCState {
public:
    // Period locks of the current branch, "00" when the branch has none.
    QString gperbloq = QStringLiteral("00");     // accounting
    QString gperBloqFac = QStringLiteral("00");  // invoicing
    QString gperBloqInv = QStringLiteral("00");  // inventory
    QString gPerBloqCar = QStringLiteral("00");  // receivables
    QString gPerBloqT = QStringLiteral("00");    // treasury

    // The settings screen of the module saved during this run (cleared at start).
    bool gconfiguracionCont = false;
    bool gconfiguracionFact = false;
    bool gconfiguracionInv = false;

    bool glocalniif = false;  // GLOCALNIIF = "S"
    bool gFcControl = false;  // GFCCONTROL = "S": the custom reports are offered

    // Set while a change of module runs: the document screens it opens load an empty
    // listing. Screens test the flag and add their own always-false condition; no SQL text
    // travels through it.
    bool gActivaModuloSQL = false;

    // The period lock of the module (any other name counts as "CONTABILIDAD").
    QString& bloqueoDelModulo(const QString& modulo);
};

}  // namespace qor
