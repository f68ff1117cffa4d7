#pragma once
// The screens of the program: one instance per screen class, created the first time it is
// asked for and kept for the rest of the run (fields and positions survive between uses).
// Catalogues, settings, processes and reports are shown modally; document screens are
// not modal and open maximised, as child windows of the main window.
//
//   Screens::showModal<TCentros>();
//   Screens::showDocument<TVentas>();
//   if (auto nro = pick<TCentros>()) EdCentro->setText(*nro);
//
// The registry empties itself when the application ends; tests empty it with clear().

#include <QDialog>
#include <QPointer>
#include <QWidget>
#include <map>
#include <optional>
#include <typeindex>

namespace qor {

class Screens {
public:
    // The screen, created on first use (its parent is the main window when one is set).
    template <typename F>
    static F& get()
    {
        QPointer<QWidget>& slot = instancias()[std::type_index(typeid(F))];
        if (!slot) {
            F* f = new F();
            adopt(f);
            slot = f;
        }
        return static_cast<F&>(*slot);
    }
    // The screen when it was created already, else nullptr.
    template <typename F>
    static F* find()
    {
        const auto it = instancias().find(std::type_index(typeid(F)));
        return it == instancias().end() ? nullptr : static_cast<F*>(it->second.data());
    }
    // Modal screens.
    template <typename F>
    static int showModal()
    {
        return get<F>().exec();
    }
    // Document screens: shown (again) non-modal, maximised and in front.
    template <typename F>
    static F& showDocument()
    {
        F& f = get<F>();
        f.setModal(false);
        f.showMaximized();
        f.raise();
        f.activateWindow();
        return f;
    }

    // The main window that owns the screens created from now on.
    static void setMainWindow(QWidget* w);
    static QWidget* mainWindow();
    // Destroys every screen created (the end of the run, each test).
    static void clear();

private:
    static std::map<std::type_index, QPointer<QWidget>>& instancias();
    static void adopt(QWidget* w);
};

// The picker protocol over a form shown modally: gexporta emptied, the form shown, the
// answer it left (a code, or a packed "a;b;c" or "a,b," text some forms answer with)
// returned, gexporta emptied again. nullopt when nothing was chosen.
std::optional<QString> pick(QDialog& form);

template <typename F>
std::optional<QString> pick()
{
    return pick(Screens::get<F>());
}

}  // namespace qor
