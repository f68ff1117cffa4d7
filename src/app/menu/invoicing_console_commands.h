#pragma once
// The command console of the invoicing menu ("Ejecutar ...", Archivo > Configuración): a
// command word runs one maintenance job of the invoicing data (duplicate items and third
// parties, the items of a branch, kitchen-order numbers, a few switches, printed
// remissions). A word that matches no command does nothing.

#include <QString>

namespace qor::menu {

// The handler of the menu item: asks for the command and runs it.
void MenuItem15Click();
// Runs the command (the word already trimmed and upper-cased); false when no command of
// the console has that word.
bool ejecutarComandoFacturacion(const QString& comando);

}  // namespace qor::menu
