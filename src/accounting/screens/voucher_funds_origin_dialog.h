#pragma once
// TConfirmarOrigenFondos ("Confirmar Origen de Fondos"): whether the origin-of-funds form of
// the current voucher was signed ("N.A", "SI", "NO") and its number, stored by
// confirmarOrigenFondos (voucher_tools.h).

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace qor {

class TConfirmarOrigenFondos : public QDialog {
    Q_OBJECT
public:
    explicit TConfirmarOrigenFondos(QWidget* parent = nullptr);

    // The voucher the dialog works on; set before it is shown.
    int movid = 0;

    QComboBox* cmbFirmado;
    QLineEdit* EdNumFirmado;
    QPushButton* BtnAceptar;
    QPushButton* BtnCancelar;

    void FormShow();
    void BtnAceptarClick();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
};

}  // namespace qor
