#pragma once
// TGlobalM: the five module menus of the program, built once from their tables, with what
// their items do (the action registry) and the change of module. The main window shows the
// menu of the active module; every screen of the system is opened from an item of these
// menus, filtered by the permission codes of the user's role.
//
// What the main window does with it:
//   - after login and at each change of module: SettingsCache::ActivarSegunVariables(), then
//     DesactivarMenus(gmoduloactivo) (which also adds the company's items of "MENU.txt",
//     custom_menu_items.h) and its own settings-driven items over
//     menuDelModulo(gmoduloactivo), then the Qt menu bar built from that model
//     (widgets/menu_bar_builder.h);
//   - installs its hooks (ganchos) and registers its actions ("aPUC", "ToolButton23", ...)
//     in acciones;
//   - opens the module's first document screen with ejecutar(item name).

#include <QChar>
#include <QHash>
#include <QString>
#include <functional>
#include <span>
#include <vector>

#include "app/menu/menu_actions.h"
#include "app/menu/menu_entry.h"
#include "core/services/menu_item.h"
#include "core/single_instance.h"

namespace qor {

// What the menus ask of the main window and of services built elsewhere. Each owner
// installs its own; a missing one is skipped (or, where a right depends on it, refused).
struct GanchosMenu {
    // The main window's period, branch and user labels and the branch's period locks.
    std::function<void()> activarPeriodo;
    // The main window's reload after a change of module: settings cache, menu of the module,
    // permission filter, toolbar. Without it: the settings cache and the permission filter.
    std::function<void()> activarSegunVariables;
    // The visibility of the installed menu's items changed (re-read the model).
    std::function<void()> menuActualizado;
    // Closes the main window (the program asks and ends there).
    std::function<void()> cerrarPrincipal;
};

class TGlobalM : public SingleInstance<TGlobalM> {
public:
    TGlobalM();
    TGlobalM(const TGlobalM&) = delete;
    TGlobalM& operator=(const TGlobalM&) = delete;

    std::vector<MenuItem> MainMenuContabilidad;
    std::vector<MenuItem> MainMenuFacturacion;
    std::vector<MenuItem> MainMenuInventario;
    std::vector<MenuItem> MainMenuCartera;
    std::vector<MenuItem> MainMenuTesoreria;

    QChar gmoduloF;      // the area the invoicing period-lock screen locks: 'F' invoicing, 'C' receivables
    QString gmoduloant;  // the module active before the last change of module

    menu::MenuActions acciones;
    GanchosMenu ganchos;
    // What runs each time a submenu opens, by its name (it may show or hide its items).
    QHash<QString, std::function<void()>> alAbrir;

    // The module's menu (any other name counts as "CONTABILIDAD").
    std::vector<MenuItem>& menuDelModulo(const QString& modulo);
    // The permission filter of the module's menu for the logged-in user (the codes of the
    // role when the user has one); items designed hidden stay hidden.
    void DesactivarMenus(const QString& modulo);
    // Shows or hides an item of any of the menus; false when no item has that name.
    bool mostrarItem(const QString& nombre, bool visible);

    // The table entry of an item and the module of its menu; nullptr when none has the name.
    static const menu::MenuEntry* entrada(const QString& nombre, QString* modulo = nullptr);
    // The reason an item cannot run (empty when it can).
    QString razon(const QString& nombre) const;
    // Runs the item (a click on it); errors reach the caller.
    void ejecutar(const QString& nombre);
    // An item of "MENU.txt" in one of the menus, or nullptr.
    const MenuItem* itemPersonalizado(const QString& nombre) const;

    // Changes of module.
    void Contabilidad1Click();
    void Facturacin2Click();
    void Inventario1Click();
    void Cartera1Click();
    void Tesorera1Click();
    void CambiarModulo(const QString& modulo);

    // A right kept for administrators: the administrator flag, or the role "ADMIN".
    static bool esAdministrador();

private:
    void registrarAcciones();
};

inline TGlobalM& GlobalM()
{
    return TGlobalM::get();
}

}  // namespace qor
