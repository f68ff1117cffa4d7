#pragma once
// "Sucursal - Periodo" without its window: the branches of the company in code order, the
// branch and period preselected, and the choice accepted: the branch must be one the user
// may enter; the choice is stored in EMPRESAS for the next opening of the company and fixes
// gsucursal, gcodsuc and gperiodo. Closing fixes the folder of specific report layouts.

#include <QString>
#include <vector>

namespace qor {

class BranchPeriodChoice {
public:
    struct Sucursal {
        int sucid = 0;
        QString nombre;  // NOMSUC
        QString codigo;  // CODSUC
    };

    bool gsucok = false;  // the chosen branch was accepted
    std::vector<Sucursal> sucursales;

    // The branches, ordered by CODSUC.
    void cargar();
    // The position of the current branch (the last one with its id; the first when none
    // has it, or when no branch is current).
    int posicionSucursal() const;
    // The position of the current period in the period list.
    static int posicionPeriodo();

    // The branch by its id and the period "00" to "13"; false (after the warning) when the
    // user may not enter that branch.
    bool aceptar(int sucid, const QString& periodo);
    // The same from the positions in the lists.
    bool aceptarPosiciones(int posSucursal, int posPeriodo);
    // The folder of specific report layouts for the chosen branch.
    static void cerrar();
};

}  // namespace qor
