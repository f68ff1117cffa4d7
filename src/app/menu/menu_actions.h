#pragma once
// What the menu items do, registered by id: the screens (by their class name) and the
// handlers (by their own ids). The areas register their screens once at start-up in the
// screens of the menus (core/services/screen_openers.h); a screen registered here takes their
// place. The menus find them by the id in their tables. An item whose screen or handler is
// not registered stays in the menu, disabled, with the reason as its tooltip.
//
//   registrarPantallaMenu<TZonas>("TZonas");                         // core/forms/menu_screens.h
//   GlobalM().acciones.registerHandler("aPUC", [](const QString&) { ... });

#include <QHash>
#include <QString>
#include <functional>

#include "app/menu/menu_entry.h"

namespace qor::menu {

// The reasons an item is disabled with.
inline constexpr char16_t kPantallaNoDisponible[] = u"Pantalla no disponible en esta versión";
inline constexpr char16_t kOpcionNoDisponible[] = u"Opción no disponible en esta versión";
inline constexpr char16_t kEventosNoDisponibles[] = u"Los eventos personalizados no están disponibles en esta versión";

using Handler = std::function<void(const QString& argument)>;
// The reason the handler cannot run for that argument, empty when it can.
using HandlerReason = std::function<QString(const QString& argument)>;

class MenuActions {
public:
    void registerScreen(const QString& screen, ScreenOpener opener);
    void registerHandler(const QString& id, Handler run, HandlerReason reason = {});
    // The reason given for a handler while it is not registered (the default one otherwise).
    void setPendingReason(const QString& id, const QString& reason);

    bool hasScreen(const QString& screen) const;
    bool hasHandler(const QString& id) const;
    // An instance of a registered screen is alive.
    bool screenExists(const QString& screen) const;
    // Creates a registered screen's instance without showing it (nothing for another).
    void createScreen(const QString& screen) const;
    // Opens a registered screen; a screen not registered raises std::logic_error.
    void openScreen(const QString& screen, Opening how, const QString& argument = {}) const;

    // Empty when the action can run, else the reason it cannot.
    QString reason(const MenuAction& action) const;
    // Runs the action of an item of the module's menu: the screen is opened (a document's
    // name is remembered for the module) or the handler runs. An action that cannot run
    // raises std::logic_error with its reason.
    void run(const MenuAction& action, const QString& module) const;

private:
    // The screen registered here, else the one the areas registered, else nullptr.
    const ScreenOpener* screen(const QString& screen) const;

    struct HandlerSlot {
        Handler run;
        HandlerReason reason;
    };
    QHash<QString, ScreenOpener> screens_;
    QHash<QString, HandlerSlot> handlers_;
    QHash<QString, QString> pending_;
};

}  // namespace qor::menu
