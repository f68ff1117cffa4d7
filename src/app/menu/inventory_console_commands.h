#pragma once
// The command console of the inventory menu ("Ejecutar ...", Archivo > Configuración): a
// command word runs one maintenance job of the inventory data (line costs, quantities,
// priorities and periods of documents, note totals and prices, the opening balances by
// age, size and colour bar codes, the one-run options of the inventory recalculation, the
// purchase and sale statistics). A word that matches no command does nothing.

#include <QString>

namespace qor::menu {

// The handler of the menu item: asks for the command and runs it.
void MenuItem91Click();
// Runs the command (the word already trimmed and upper-cased); false when no command of
// the console has that word. "ACN" followed by a number takes any text after its letters.
bool ejecutarComandoInventario(const QString& comando);

// "ACTSALLOTE": the walk over the lines of the batch-tracked items of the branch, after
// which the inventory must be recalculated.
void ActSalLote();

}  // namespace qor::menu
