#pragma once
// "Período Actual": changes the period of the work and remembers it for the company.

#include <QDialog>

class QComboBox;
class QPushButton;

namespace qor {

class TPeriodo : public QDialog {
    Q_OBJECT
public:
    explicit TPeriodo(QWidget* parent = nullptr);

    QComboBox* CBoxPeriodo;
    QPushButton* BtnAceptar;
    QPushButton* BtnCancelar;

    void BtnAceptarClick();
    void BtnCancelarClick();

protected:
    void showEvent(QShowEvent* e) override;
};

}  // namespace qor
