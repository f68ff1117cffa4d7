#pragma once
// The period dialogs of the batch posting of pending items: the current period or every
// open period. Each writes its answer into TGlobalC (gasentarpen, gasentarpentes): 0 current,
// 1 all; a dialog closed any other way leaves the 9 its menu handler set before showing it.

#include <QDialog>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace qor {

// The shared layout: a group of two radio buttons and the buttons Aceptar and Cancelar.
class PeriodosAsentarDialog : public QDialog {
public:
    QGroupBox* grupo;
    QRadioButton* actual;  // "Periodo Actual"
    QRadioButton* todos;   // "Todos los Periodos"
    QPushButton* Btnaceptar;
    QPushButton* Btncancelar;

protected:
    PeriodosAsentarDialog(int& respuesta, const char* nombreActual, const char* nombreTodos, QWidget* parent);
    void showEvent(QShowEvent* e) override;
    int& respuesta_;
};

// Vouchers, receivable documents and receipts: "&Cancelar" (and Esc) answer 9.
class TAsentarPen : public PeriodosAsentarDialog {
public:
    explicit TAsentarPen(QWidget* parent = nullptr);
};

// Payment vouchers: "&Cancelar" closes without answering.
class TAsentarPenTes : public PeriodosAsentarDialog {
public:
    explicit TAsentarPenTes(QWidget* parent = nullptr);
};

// Registers both with the menus (the argument of an opening is the caption).
void registrarDialogosAsentarPendientes();

}  // namespace qor
