#pragma once
// The screens of the item catalogues join the program: the menus and the main window's
// toolbar open them by class name. Called once at start-up, after the global objects exist.

namespace qor {

void registrarPantallasArticulos();

}  // namespace qor
