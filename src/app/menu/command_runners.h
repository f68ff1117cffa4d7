#pragma once
// The "Ejecutar Comando" items of the accounting, receivables and treasury menus: a command
// word switches a setting, opens a hidden screen or repairs stored values in bulk. A word
// that matches no command of the menu does nothing.

#include <QString>

namespace qor::menu {

// The handlers of the items: each asks for the command and runs it.
void Ejecutar1Click();    // Contabilidad
void MenuItem167Click();  // Cartera
void MenuItem238Click();  // Tesorería

// Run the command (the word already trimmed and upper-cased); false when the menu has no
// command of that word.
bool ejecutarComandoContabilidad(const QString& comando);
bool ejecutarComandoCartera(const QString& comando);
bool ejecutarComandoTesoreria(const QString& comando);

}  // namespace qor::menu
