#pragma once
// The screens of third parties for the menus ("aTerceros" opens TTerceros).

namespace qor {

void registrarPantallasTerceros();

}  // namespace qor
