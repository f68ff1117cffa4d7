#pragma once
// The change of the current branch of the run from the branch screen: the branch must be
// one the user may enter; it is remembered in EMPRESAS for the next opening, becomes the
// branch of TGlobalC with its locks, folder of layouts and warehouses, and gets the
// settings a branch needs when it is first worked in.

namespace qor {

// False (after the warning) when the user may not enter the branch: nothing changes then.
bool cambiarSucursalActual(int sucid);

}  // namespace qor
