#pragma once
// What the dialogs of a subscriber's history share (THistoSuspensiones, THistoMedidor): a
// group with "Fecha" (a masked date, today's on showing) and "Código de Motivo" (the reasons
// of returns, annulments and suspensions, MOTIVODEV: its picker button, Space in the box,
// and the reason's description shown when the box is left), an information label, and the
// buttons "&Aceptar" and "&Cancelar".

#include <QDate>
#include <optional>

#include "core/forms/base_form.h"

class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace qor {

// The row of "&Aceptar" and "&Cancelar" at the right, below what raiz holds.
void filaAceptarCancelar(QWidget* dialogo, QVBoxLayout* raiz, QPushButton*& aceptar, QPushButton*& cancelar,
                         const char* nombreCancelar);

class DialogoMotivoFecha : public BaseForm {
    Q_OBJECT
public:
    QGroupBox* GbDatos;
    QLineEdit* EdtFecha;
    QLineEdit* EdMotivo;
    QToolButton* Btnmotivo;
    QLabel* lblmotivo;
    QLabel* lblinformativo;
    QPushButton* BtnAceptar;
    QPushButton* Btncancelar;

    // The reason picker (TMotivosdev): the chosen code into the box.
    void BtnmotivoClick();
    void EdMotivoExit();

protected:
    DialogoMotivoFecha(QWidget* parent, const char* nombre, const QString& titulo);

    // The rows of the group, for the dialog's own boxes.
    QFormLayout* forma;
    QVBoxLayout* raiz;
    // Adds the buttons below what the dialog built; called once at the end of its constructor.
    void agregarBotones();
    // The showing: the reason and its label emptied, today's date, the focus on "Fecha".
    void prepararMotivoFecha();
    // The MOTIVODEVID of the typed reason; nothing with the warning "Motivo no Existe" and
    // the focus on the reason box.
    std::optional<int> motivoElegido();
    // The typed date; nothing with the error shown.
    std::optional<QDate> fechaElegida();
};

}  // namespace qor
