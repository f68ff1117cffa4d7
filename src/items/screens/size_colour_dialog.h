#pragma once
// TCopiarTallaColor ("Copiar Articulo como..."): the sizes and colours of "Crear Tallas y
// Colores", started with the lists used last time (GTALLAS, GCOLORES) and kept there when
// accepted. The caller sets gvalidar and vmaterial and reads vcopiar and the two fields.

#include "core/forms/base_form.h"

class QLineEdit;
class QPushButton;
class QToolButton;

namespace qor {

class TCopiarTallaColor : public BaseForm {
    Q_OBJECT
public:
    explicit TCopiarTallaColor(QWidget* parent = nullptr);

    bool gvalidar = false;  // check the item's code and name too
    QString vmaterial;      // the item's MATID
    bool vcopiar = false;   // accepted

    QLineEdit* EdTallas;
    QLineEdit* edcolores;
    QToolButton* BtnColores;
    QPushButton *BtnAceptar, *BtnCancelar;

    void BtnAceptarClick();
    void BtnCancelarClick();
    // The colours of the table, chosen in a list, into the colours field.
    void BtnColoresClick();

protected:
    void FormShow() override;
};

}  // namespace qor
