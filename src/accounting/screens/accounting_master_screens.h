#pragma once
// The screens of the accounting masters join the program: the menus open them by class
// name ("TCentros", "TAread", "TFuenteRec", "TImagenes"), the main window's actions
// "aCentros", "aAreas" and "aRecursos" show them modally, and the chart of accounts picks
// cost centres and areas through them. Called once at start-up, after the global objects.

namespace qor {

void registrarPantallasMaestrosContables();

}  // namespace qor
