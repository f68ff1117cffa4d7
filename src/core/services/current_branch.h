#pragma once
// What TGlobalC keeps of the current branch besides its id and code (GlobalCState): the
// period locks the branch screen copies when the branch is chosen, and the warehouses the
// branch permits.

#include <QString>

#include "core/services/global_state.h"

namespace qor {

class CurrentBranch : public virtual GlobalCState {
public:
    QString gperbloq = QStringLiteral("00");      // accounting lock period ("00" when none)
    QString gperbloqHosp = QStringLiteral("00");  // hospital lock period
    QString gBodegasPer;  // warehouse codes permitted in the branch, comma-separated; empty: all
};

}  // namespace qor
