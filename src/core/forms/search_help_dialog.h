#pragma once
// TAyudaBuscar: the notice about the search bar that a document screen shows the first
// time a user opens one. "Aceptar" with chkNoMostrar ticked stores "N" under the user's
// setting GAYUDABUSCAR, and the notice does not show again for that user.

#include "core/forms/base_form.h"

class QCheckBox;

namespace qor {

class TAyudaBuscar : public BaseForm {
    Q_OBJECT
public:
    explicit TAyudaBuscar(QWidget* parent = nullptr);

    QCheckBox* chkNoMostrar;
    QPushButton* btnAceptar;

    void btnAceptarClick();
};

}  // namespace qor
