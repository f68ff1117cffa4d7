#pragma once
// Registers in the menus' action registry the screens of the branches, prefixes and
// numbering series, by their class names, so the items that open them are enabled.
// Called once at start-up, after the global objects exist.

namespace qor {

void registrarPantallasSucursalesYPrefijos();

}  // namespace qor
