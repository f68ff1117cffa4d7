#pragma once
// The screens of the system as the menus open them, by class name. Each area registers its
// screens once at start-up (menu_screens.h); the menus of the program find them here by
// the class name of their items.

#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace qor::menu {

// How a menu item opens what it names.
enum class Opening : char {
    Submenu,    // opens its sub-items
    Modal,      // the screen's one instance, shown modally
    Document,   // the one instance, non-modal and maximised; remembered as the module's screen
    Window,     // the one instance, non-modal
    New,        // a new instance at every click, shown modally
    NewWindow,  // a new instance at every click, non-modal
    Handler,    // a handler of its own (a process, a guarded screen, an action of the main window)
};

// A screen as the menus open it.
struct ScreenOpener {
    // Shows the screen the way asked (Modal, Document, Window, New, NewWindow); argument:
    // what the item sets on the screen before showing it (empty for most).
    std::function<void(Opening, const QString& argument)> open;
    // An instance of the screen is alive.
    std::function<bool()> exists;
    // Creates the instance, without showing it, when none is alive.
    std::function<void()> create;
    // The one instance of the screen, created without showing it when none is alive (the
    // checks of the screens' layout look at every screen through it).
    std::function<QWidget*()> instance;
};

// The screens registered for the menus, by class name (the same name again replaces it).
void registrarPantalla(const QString& clase, ScreenOpener opener);
// The registered screen of that class, or nullptr.
const ScreenOpener* pantallaRegistrada(const QString& clase);
// The class names of every registered screen, sorted.
QStringList pantallasRegistradas();

}  // namespace qor::menu
