#include "app/menu/global_m.h"

#include <stdexcept>

#include "app/menu/custom_menu_items.h"
#include "app/menu/module_menus.h"
#include "core/services/permissions.h"
#include "core/services/script_events.h"

namespace qor {

TGlobalM::TGlobalM()
    : MainMenuContabilidad(menu::buildMenuModel(menu::accountingMenu())),
      MainMenuFacturacion(menu::buildMenuModel(menu::invoicingMenu())),
      MainMenuInventario(menu::buildMenuModel(menu::inventoryMenu())),
      MainMenuCartera(menu::buildMenuModel(menu::receivablesMenu())),
      MainMenuTesoreria(menu::buildMenuModel(menu::treasuryMenu()))
{
    registrarAcciones();
}

std::vector<MenuItem>& TGlobalM::menuDelModulo(const QString& modulo)
{
    if (modulo == QLatin1String("FACTURACION")) return MainMenuFacturacion;
    if (modulo == QLatin1String("INVENTARIO")) return MainMenuInventario;
    if (modulo == QLatin1String("CARTERA")) return MainMenuCartera;
    if (modulo == QLatin1String("TESORERIA")) return MainMenuTesoreria;
    return MainMenuContabilidad;
}

void TGlobalM::DesactivarMenus(const QString& modulo)
{
    std::vector<MenuItem>& menu = menuDelModulo(modulo);
    // the company's own items of "MENU.txt", once per run and module, in place before the
    // filter so that a menu holding one stays in sight from the first time
    CustomMenuItems::ActivarMenuPerso(menu, modulo);
    Permissions::DesactivarMenus(menu, Permissions::usuidDePermisos());
    for (const menu::MenuEntry& e : menu::moduleMenu(modulo).entries())
        if (e.hidden)
            if (MenuItem* item = menu::findItem(menu, QString::fromUtf8(e.name))) item->visible = false;
}

bool TGlobalM::mostrarItem(const QString& nombre, bool visible)
{
    for (std::vector<MenuItem>* menu :
         {&MainMenuContabilidad, &MainMenuFacturacion, &MainMenuInventario, &MainMenuCartera, &MainMenuTesoreria}) {
        if (MenuItem* item = menu::findItem(*menu, nombre)) {
            item->visible = visible;
            return true;
        }
    }
    return false;
}

const menu::MenuEntry* TGlobalM::entrada(const QString& nombre, QString* modulo)
{
    const QByteArray name = nombre.toUtf8();
    for (const menu::ModuleMenu& m : menu::moduleMenus()) {
        for (const menu::MenuEntry& e : m.entries()) {
            if (name == e.name) {
                if (modulo) *modulo = QString::fromLatin1(m.module);
                return &e;
            }
        }
    }
    return nullptr;
}

const MenuItem* TGlobalM::itemPersonalizado(const QString& nombre) const
{
    if (!esItemPersonalizado(nombre)) return nullptr;
    auto& yo = const_cast<TGlobalM&>(*this);  // findItem walks the menus without changing them
    for (std::vector<MenuItem>* menu : {&yo.MainMenuContabilidad, &yo.MainMenuFacturacion, &yo.MainMenuInventario,
                                        &yo.MainMenuCartera, &yo.MainMenuTesoreria})
        if (const MenuItem* item = menu::findItem(*menu, nombre)) return item;
    return nullptr;
}

QString TGlobalM::razon(const QString& nombre) const
{
    if (const MenuItem* item = itemPersonalizado(nombre)) {
        const bool corre = item->helpKeyword.isEmpty() || ScriptEvents::eventosDisponibles();
        return corre ? QString() : QString::fromUtf16(menu::kEventosNoDisponibles);
    }
    const menu::MenuEntry* e = entrada(nombre);
    if (!e) return QString::fromUtf16(menu::kOpcionNoDisponible);
    return acciones.reason(e->action);
}

void TGlobalM::ejecutar(const QString& nombre)
{
    if (const MenuItem* item = itemPersonalizado(nombre)) {
        CustomMenuItems::AccionMenuPerso(*item);
        return;
    }
    QString modulo;
    const menu::MenuEntry* e = entrada(nombre, &modulo);
    if (!e) throw std::logic_error(QString::fromUtf16(menu::kOpcionNoDisponible).toStdString());
    acciones.run(e->action, modulo);
}

}  // namespace qor
