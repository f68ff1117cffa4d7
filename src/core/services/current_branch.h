#pragma once
// What TGlobalC keeps of the current branch besides its id and code (GlobalCState) and the
// period locks of the modules (MainWindowState): the hospital lock period and the
// warehouses the branch permits.

#include <QString>

#include "core/services/global_state.h"

namespace qor {

class CurrentBranch : public virtual GlobalCState {
public:
    QString gperbloqHosp = QStringLiteral("00");  // hospital lock period
    QString gBodegasPer;  // warehouse codes permitted in the branch, comma-separated; empty: all
};

}  // namespace qor
