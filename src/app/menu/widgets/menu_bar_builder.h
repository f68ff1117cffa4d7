#pragma once
// The Qt menu bar of a module, built from its menu model (TGlobalM): one QMenu or QAction
// per item, its object name the item's name, hidden when the model hides it. An item whose
// screen or handler is not available is disabled with the reason as its tooltip. Choosing
// an item runs it through TGlobalM; an error reaches the user as an error message.
//
// The main window installs a new bar at every change of module (QMainWindow::setMenuBar
// disposes of the old one after its click has run), and calls sincronizarMenuBar when the
// model's visibility changes (GanchosMenu::menuActualizado).

#include <QString>

class QMenuBar;
class QWidget;

namespace qor::menu {

QMenuBar* construirMenuBar(const QString& modulo, QWidget* parent = nullptr);
// The visibility of the model and the availability of the items, again.
void sincronizarMenuBar(QMenuBar& bar, const QString& modulo);

}  // namespace qor::menu
