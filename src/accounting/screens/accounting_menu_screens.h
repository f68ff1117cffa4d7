#pragma once
// Registers in the menus' action registry the screens of the accounting masters, by their
// class names, so the items that open them are enabled. Called once at start-up, after
// the global objects exist.

namespace qor {

void registrarPantallasContabilidad();

}  // namespace qor
