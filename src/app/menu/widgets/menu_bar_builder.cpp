#include "app/menu/widgets/menu_bar_builder.h"

#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "core/services/menu_item.h"
#include "app/menu/global_m.h"
#include "app/menu/module_menus.h"
#include "platform/db/db_error.h"
#include "platform/ui/dialog_service.h"
#include "platform/ui/silent_abort.h"

namespace qor::menu {

namespace {

// The item can be chosen: it and the menus that hold it are shown and enabled. A shortcut
// never reaches an item the permission filter took away.
bool alcanzable(QAction* accion)
{
    QObject* contenedor = accion->parent();
    while (accion->isVisible() && accion->isEnabled()) {
        auto* menu = qobject_cast<QMenu*>(contenedor);
        if (!menu) return true;
        accion = menu->menuAction();
        contenedor = menu->parent();
    }
    return false;
}

// A click: the item runs; what goes wrong is told to the user.
void ejecutar(QAction* accion)
{
    if (!alcanzable(accion)) return;
    const QString nombre = accion->objectName();
    try {
        GlobalM().ejecutar(nombre);
    } catch (const ui::SilentAbort&) {
    } catch (const db::DbError& e) {
        ui::dialogs().error(e.text());
    } catch (const std::exception& e) {
        ui::dialogs().error(QString::fromUtf8(e.what()));
    }
}

// Enabled, or disabled with its reason as tooltip.
void disponibilidad(QAction* accion)
{
    const QString razon = GlobalM().razon(accion->objectName());
    accion->setEnabled(razon.isEmpty());
    accion->setToolTip(razon.isEmpty() ? accion->text() : razon);
}

void actualizar(QMenu* menu, std::vector<MenuItem>& modelo)
{
    for (QAction* accion : menu->actions()) {
        if (const MenuItem* item = findItem(modelo, accion->objectName())) accion->setVisible(item->visible);
        if (!accion->menu() && !accion->isSeparator()) disponibilidad(accion);
    }
}

void agregar(QMenu* menu, const MenuItem& item, const QString& modulo);

QMenu* submenu(const MenuItem& item, const QString& modulo, QWidget* parent)
{
    auto* menu = new QMenu(item.caption, parent);
    menu->setObjectName(item.name);
    menu->menuAction()->setObjectName(item.name);
    menu->setToolTipsVisible(true);
    if (const MenuEntry* e = TGlobalM::entrada(item.name); e && *e->shortcut)
        menu->menuAction()->setShortcut(QKeySequence::fromString(QString::fromUtf8(e->shortcut)));
    for (const MenuItem& child : item.children) agregar(menu, child, modulo);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, modulo] {
        TGlobalM& m = GlobalM();
        if (const auto regla = m.alAbrir.constFind(menu->objectName()); regla != m.alAbrir.cend()) (*regla)();
        actualizar(menu, m.menuDelModulo(modulo));
    });
    return menu;
}

void agregar(QMenu* menu, const MenuItem& item, const QString& modulo)
{
    QAction* accion;
    if (item.isSeparator()) {
        accion = menu->addSeparator();
        accion->setObjectName(item.name);
    } else if (!item.children.empty()) {
        accion = menu->addMenu(submenu(item, modulo, menu));
    } else {
        accion = menu->addAction(item.caption);
        accion->setObjectName(item.name);
        if (const MenuEntry* e = TGlobalM::entrada(item.name); e && *e->shortcut)
            accion->setShortcut(QKeySequence::fromString(QString::fromUtf8(e->shortcut)));
        QObject::connect(accion, &QAction::triggered, menu, [accion] { ejecutar(accion); });
        disponibilidad(accion);
    }
    accion->setVisible(item.visible);
}

void sincronizar(QMenu* menu, std::vector<MenuItem>& modelo)
{
    actualizar(menu, modelo);
    for (QAction* accion : menu->actions())
        if (accion->menu()) sincronizar(accion->menu(), modelo);
}

}  // namespace

QMenuBar* construirMenuBar(const QString& modulo, QWidget* parent)
{
    auto* bar = new QMenuBar(parent);
    bar->setObjectName(QString::fromLatin1(moduleMenu(modulo).name));
    for (const MenuItem& item : GlobalM().menuDelModulo(modulo)) {
        if (item.children.empty() && esItemPersonalizado(item.name)) {
            // a company's own item on the bar itself: it runs when chosen
            QAction* accion = bar->addAction(item.caption);
            accion->setObjectName(item.name);
            QObject::connect(accion, &QAction::triggered, bar, [accion] { ejecutar(accion); });
            disponibilidad(accion);
            accion->setVisible(item.visible);
            continue;
        }
        QMenu* menu = submenu(item, modulo, bar);
        bar->addMenu(menu)->setVisible(item.visible);
    }
    return bar;
}

void sincronizarMenuBar(QMenuBar& bar, const QString& modulo)
{
    std::vector<MenuItem>& modelo = GlobalM().menuDelModulo(modulo);
    for (QAction* accion : bar.actions()) {
        if (const MenuItem* item = findItem(modelo, accion->objectName())) accion->setVisible(item->visible);
        if (accion->menu()) sincronizar(accion->menu(), modelo);
    }
}

}  // namespace qor::menu
