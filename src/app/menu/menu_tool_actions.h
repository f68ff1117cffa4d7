#pragma once
// The menu items of the consoles, the command runners, the touch preview and the companion
// programs, registered by the ids their items carry.

namespace qor::menu {

class MenuActions;

void registrarHerramientas(MenuActions& acciones);

// "Visualización" (touch layout): the launcher from its main page in sequence-assignment
// mode, again for as long as each sequence assigned is accepted.
void Visualizacin1Click();

}  // namespace qor::menu
