#pragma once
// The screen that owns a dataset of a data module, as the dataset's save rules see it:
// they read the screen's unbound controls and state variables by their component names,
// put the focus back on the control of a refused value, hand its navigator to the insert
// service and ask it for one of its refreshes. The screen registers itself for the
// dataset while it lives; a rule that finds no screen leaves what the screen would give
// as it is.
//
//   if (PantallaDuena* p = pantallaDuena(ds)) cuenta = p->texto("Edctautilcc");
//
// Tests register a stand-in with RegistroPantalla.

#include <QByteArray>
#include <QString>
#include <functional>

namespace qor::data {
class Dataset;
class NavigatorButtons;
}  // namespace qor::data

namespace qor {

class PantallaDuena {
public:
    virtual ~PantallaDuena() = default;

    // The text of a control (an edit, the chosen item of a combo) or of a state variable.
    virtual QString texto(const QString& control) const = 0;
    // A check box, a radio button or a yes/no state variable.
    virtual bool marcado(const QString& control) const = 0;
    // The chosen item of a combo box (-1: none).
    virtual int indice(const QString& control) const = 0;
    virtual void fijarIndice(const QString& control, int indice) = 0;
    // Rewrites the text of a control (an edit, a memo, a label).
    virtual void fijarTexto(const QString& control, const QString& texto) = 0;
    // Enables or disables a control (an edit, a button); a screen without it does nothing.
    virtual void habilitar(const QString& control, bool activo);
    // Shows the page of that name in the page control that holds it.
    virtual void mostrarPagina(const QString& pagina) = 0;
    // The bytes a screen holds (a file chosen on it); empty when none.
    virtual QByteArray bytes(const QString& nombre) const = 0;
    // Puts the focus on the control.
    virtual void enfocar(const QString& control) = 0;
    // The screen's navigator (nullptr: the rules act on the dataset itself).
    virtual data::NavigatorButtons* navegador() = 0;
    // Runs one of the screen's refreshes by its handler's name ("Actualizalockup").
    virtual void refrescar(const QString& rutina) = 0;
    // The screen is shown.
    virtual bool visible() const = 0;
    // Runs the action once the event being handled has returned (a save under way has
    // ended); by default the application's event loop runs it next.
    virtual void alTerminar(std::function<void()> accion);
};

// The screen registered for the dataset, or nullptr.
PantallaDuena* pantallaDuena(const data::Dataset& ds);

// Registers a screen as the dataset's owner for the life of the object (the latest
// registration of a dataset that is still alive is its owner).
class RegistroPantalla {
public:
    RegistroPantalla(const data::Dataset& ds, PantallaDuena& pantalla);
    ~RegistroPantalla();
    RegistroPantalla(const RegistroPantalla&) = delete;
    RegistroPantalla& operator=(const RegistroPantalla&) = delete;

private:
    const data::Dataset* ds_;
    PantallaDuena* pantalla_;
};

}  // namespace qor
