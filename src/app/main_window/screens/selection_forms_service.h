#pragma once
// The selection forms behind the selection lists: the general picker and the list of a
// third party's accounts, each a single instance shown modally. The program installs them
// at start-up (installSelectionForms).

#include "core/services/selection_lists.h"

namespace qor {

class QtSelectionForms : public SelectionForms {
public:
    void mostrarSeleccion(const ListaSeleccion& lista) override;
    void mostrarCuentasTercero(const ListaSeleccion& lista) override;
};

void installSelectionForms();

}  // namespace qor
