#pragma once
// TFSMaestra and TFSMaestra2: the table dialogs of the user scripts, two identical
// single-instance forms (so that a script run from one can open the other). A browse
// grid like the picker's, whose insert, edit and delete buttons run the script event
// vnomevento instead of changing rows themselves; the dialog refreshes after each.
// Delete may remove the row of the table vnomtabla itself after asking "Eliminar
// Registro". Tab (or btnExporta) answers the first column through gexporta and closes.

#include "core/forms/selection_form.h"
#include "platform/data/navigator.h"

namespace qor {

class TFSMaestra : public TfrmMaestraSel {
    Q_OBJECT
public:
    explicit TFSMaestra(QWidget* parent = nullptr);

    // The table the dialog deletes rows from (empty: it deletes nothing itself).
    QString vnomtabla;
    // The script event run by insert, edit and delete.
    QString vnomevento;

    virtual void DBNavigatorBeforeAction(data::NavButton b);
    virtual void DBGdDatosDblClick();

protected:
    int maxBusquedas() const override { return 4; }
    // The rows whose sort field, upper-cased, begins with the text.
    void buscar(const QString& texto) override;

private:
    QString codigoActual() const;
    void eliminar();
};

class TFSMaestra2 : public TFSMaestra {
    Q_OBJECT
public:
    explicit TFSMaestra2(QWidget* parent = nullptr);
};

}  // namespace qor
