#include "app/menu/module_menus.h"

#include <QHash>

namespace qor::menu {

namespace {

constexpr ModuleMenu kMenus[] = {
    {"CONTABILIDAD", "MainMenuContabilidad", &accountingMenu},
    {"FACTURACION", "MainMenuFacturacion", &invoicingMenu},
    {"INVENTARIO", "MainMenuInventario", &inventoryMenu},
    {"CARTERA", "MainMenuCartera", &receivablesMenu},
    {"TESORERIA", "MainMenuTesoreria", &treasuryMenu},
};

MenuItem itemOf(const MenuEntry& e, const QHash<QString, std::vector<const MenuEntry*>>& children)
{
    MenuItem item;
    item.name = QString::fromUtf8(e.name);
    item.caption = QString::fromUtf8(e.caption);
    item.helpKeyword = QString::fromUtf8(e.code);
    item.visible = !e.hidden;
    for (const MenuEntry* child : children.value(item.name)) item.children.push_back(itemOf(*child, children));
    return item;
}

}  // namespace

std::span<const ModuleMenu> moduleMenus()
{
    return kMenus;
}

const ModuleMenu& moduleMenu(const QString& module)
{
    for (const ModuleMenu& m : kMenus)
        if (module == QLatin1String(m.module)) return m;
    return kMenus[0];
}

std::vector<MenuItem> buildMenuModel(std::span<const MenuEntry> entries)
{
    QHash<QString, std::vector<const MenuEntry*>> children;
    for (const MenuEntry& e : entries) children[QString::fromUtf8(e.parent)].push_back(&e);
    std::vector<MenuItem> menu;
    for (const MenuEntry* top : children.value(QString())) menu.push_back(itemOf(*top, children));
    return menu;
}

MenuItem* findItem(std::vector<MenuItem>& menu, const QString& name)
{
    for (MenuItem& item : menu) {
        if (item.name == name) return &item;
        if (MenuItem* found = findItem(item.children, name)) return found;
    }
    return nullptr;
}

}  // namespace qor::menu
