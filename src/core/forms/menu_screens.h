#pragma once
// How a screen joins the menus: registered once at start-up under its class name by the
// area that builds it, it opens the way each item asks (modal, document, window, or a new
// instance at every click).
//
//   registrarPantallaMenu<TZonas>(QStringLiteral("TZonas"));
//   registrarPantallaMenu<TfrmRepbalcoFec>(QStringLiteral("TfrmRepbalcoFec"),
//       [](TfrmRepbalcoFec& f, const QString& tipo) { f.vtipocomprobante = tipo; });
//
// The screen is a QDialog with a default constructor; the one instance of the first three
// ways is the screen registry's (created on first use, kept for the run).

#include <QString>
#include <functional>

#include "core/forms/screen_registry.h"
#include "core/services/screen_openers.h"

namespace qor {

template <typename F>
void registrarPantallaMenu(const QString& clase, std::function<void(F&, const QString&)> preparar = {})
{
    menu::ScreenOpener opener;
    opener.exists = [] { return Screens::find<F>() != nullptr; };
    opener.create = [] { Screens::get<F>(); };
    opener.instance = []() -> QWidget* { return &Screens::get<F>(); };
    opener.open = [preparar](menu::Opening como, const QString& argumento) {
        const auto preparada = [&](F& f) -> F& {
            if (preparar) preparar(f, argumento);
            return f;
        };
        switch (como) {
        case menu::Opening::Document:
            preparada(Screens::get<F>());
            Screens::showDocument<F>();
            break;
        case menu::Opening::Window: {
            F& f = preparada(Screens::get<F>());
            f.setModal(false);
            f.show();
            f.raise();
            f.activateWindow();
            break;
        }
        case menu::Opening::New: {
            F f;
            if (QWidget* principal = Screens::mainWindow()) f.setParent(principal, f.windowFlags());
            preparada(f).exec();
            break;
        }
        case menu::Opening::NewWindow: {
            auto* f = new F();
            if (QWidget* principal = Screens::mainWindow()) f->setParent(principal, f->windowFlags());
            f->setAttribute(Qt::WA_DeleteOnClose);
            preparada(*f).show();
            break;
        }
        default:
            preparada(Screens::get<F>()).exec();
            break;
        }
    };
    menu::registrarPantalla(clase, std::move(opener));
}

}  // namespace qor
