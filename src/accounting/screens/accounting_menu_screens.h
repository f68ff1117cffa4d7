#pragma once
// The screens of the accounting masters join the program: the menus and the main window's
// actions open them by class name, and the chart of accounts picks cost centres and areas
// through them. Called once at start-up, after the global objects exist.

namespace qor {

void registrarPantallasContabilidad();

}  // namespace qor
