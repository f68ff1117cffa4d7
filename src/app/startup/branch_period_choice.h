#pragma once
// The choice of branch and period after login, without its window: the branch must be one
// the user may enter; the choice is stored in EMPRESAS for the next opening of the company
// and fixes gsucursal, gcodsuc and gperiodo.

#include <QString>

namespace qor {

class BranchPeriodChoice {
public:
    bool gsucok = false;  // the chosen branch was accepted

    // The branch by its id and the period "00" to "13"; false (after the warning) when the
    // user may not enter that branch.
    bool aceptar(int sucid, const QString& periodo);
};

}  // namespace qor
