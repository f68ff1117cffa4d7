#pragma once
// The five module menus as data, and the menu model built from them. Each module has its
// own menu; the main window shows the menu of the active module.

#include <QString>
#include <span>
#include <vector>

#include "app/menu/menu_entry.h"
#include "core/services/menu_item.h"

namespace qor::menu {

std::span<const MenuEntry> accountingMenu();   // MainMenuContabilidad
std::span<const MenuEntry> invoicingMenu();    // MainMenuFacturacion
std::span<const MenuEntry> inventoryMenu();    // MainMenuInventario
std::span<const MenuEntry> receivablesMenu();  // MainMenuCartera
std::span<const MenuEntry> treasuryMenu();     // MainMenuTesoreria

struct ModuleMenu {
    const char* module;  // "CONTABILIDAD", "FACTURACION", "INVENTARIO", "CARTERA", "TESORERIA"
    const char* name;    // MainMenuContabilidad, ...
    std::span<const MenuEntry> (*entries)();
};

// The five, in the order of the modules.
std::span<const ModuleMenu> moduleMenus();
// The module's menu; any other name counts as "CONTABILIDAD".
const ModuleMenu& moduleMenu(const QString& module);

// The item tree of a menu table: names, captions, codes (as help keywords) and the designed
// visibility.
std::vector<MenuItem> buildMenuModel(std::span<const MenuEntry> entries);

// The item of that name in the tree, or nullptr.
MenuItem* findItem(std::vector<MenuItem>& menu, const QString& name);

}  // namespace qor::menu
