#pragma once
// TImpCompr ("Imprimir Comprobante"): the kind a posted voucher prints as. "&Aceptar"
// leaves in gmodoimp the checked kind (1 "Comprobante de Contabilidad", 2 "Nota de
// Contabilidad", 3 "Comprobante de Egreso", 4 "Recibo de Caja", 5 "Notas Internas   (Reg.
// Simp.)"); "&Cancelar" leaves 0.
//
//   if (TImpCompr::elegir() != 0) ...

#include "core/forms/base_form.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace qor {

class TImpCompr : public BaseForm {
    Q_OBJECT
public:
    explicit TImpCompr(QWidget* parent = nullptr);

    QGroupBox* GroupBox1;
    QRadioButton* rbTipos[5];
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
