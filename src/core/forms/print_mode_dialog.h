#pragma once
// Tfrmmodoimp ("Modo de impresión"): the choice between the layout ("Modo Gráfico") and the
// character printer ("Modo Texto") that report screens and voucher printing ask before
// they print. "&Aceptar" leaves the choice in gmodoimp2 and, unless gcomcont holds it,
// in gmodoimp (1 graphic, 2 text); "&Cancelar" sets gmodoimp to 0.
//
//   if (Tfrmmodoimp::elegir() == 1) ... the layout ...

#include "core/forms/base_form.h"

class QPushButton;
class QRadioButton;

namespace qor {

class Tfrmmodoimp : public BaseForm {
    Q_OBJECT
public:
    explicit Tfrmmodoimp(QWidget* parent = nullptr);

    QRadioButton* rbGrafico;  // "Modo Gráfico"
    QRadioButton* rbTexto;    // "Modo Texto"
    QPushButton* btnAceptar;
    QPushButton* btnCancelar;

    void btnAceptarClick();
    void btnCancelarClick();

    // Shows the dialog (created on first use and kept) and answers gmodoimp.
    static int elegir();

protected:
    void FormShow() override;
    bool FormKeyDown(QKeyEvent* e) override;
};

}  // namespace qor
