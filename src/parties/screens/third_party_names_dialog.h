#pragma once
// TNombresTer ("Nombre del Tercero", menu item "Editar Nombre Tributario"): the four name
// parts of the current third party, proposed from its tax name (or name) when it has none;
// "Aceptar" stores them and the tax name they make, with bound values, and refreshes the
// dataset of third parties.

#include "core/forms/base_form.h"

class QLineEdit;
class QPushButton;

namespace qor {

class TNombresTer : public BaseForm {
    Q_OBJECT
public:
    explicit TNombresTer(QWidget* parent = nullptr);

    QLineEdit* EdNombre1;
    QLineEdit* EdNombre2;
    QLineEdit* EdApellido1;
    QLineEdit* EdApellido2;
    QPushButton* BtnAceptar;
    QPushButton* BtnCancelar;

    void BtnAceptarClick();

protected:
    void FormShow() override;

private:
    int terid_ = 0;
};

}  // namespace qor
