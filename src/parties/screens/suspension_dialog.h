#pragma once
// THistoSuspensiones ("Historico de Suspensiones"): suspending or reinstating a utility
// subscriber from the box "Servicio Suspendido" of the screen of third parties, with the
// optional charge invoice of the suspension or the reconnection; and TObservHistoSusp
// ("Observación de Suspensión"), the observation of the subscriber's latest history row.
//
// The screen tells the dialog the subscriber (vterid) and the action (vsuspendido: the box
// is now ticked), and what to do with itself: put the box back, show the recorded action,
// save the record after an invoice.

#include <QString>
#include <functional>

#include "parties/screens/reason_date_dialog.h"
#include "parties/subscriber_suspension.h"

class QPlainTextEdit;

namespace qor {

class THistoSuspensiones : public DialogoMotivoFecha {
    Q_OBJECT
public:
    explicit THistoSuspensiones(QWidget* parent = nullptr);

    QString vterid;
    bool vsuspendido = true;

    // What the screen does: the box back as it was before the click, the recorded action
    // shown (only the suspension controls), the record saved.
    std::function<void()> restaurarCasilla;
    std::function<void(const AccionSuspension&)> mostrarAccion;
    std::function<void()> guardarTercero;

    QLineEdit* EdLectCorte;
    QPlainTextEdit* MemoObserv;
    QLineEdit* EdCodprefijoSus;
    QToolButton* btnPrefijoSus;
    QLineEdit* EdArticuloSus;
    QToolButton* BtnArticuloSus;
    QLineEdit* EdValorSus;
    QLineEdit* EdcodPrefijoRec;
    QToolButton* btnPrefijoRec;
    QLineEdit* EdArticuloRec;
    QToolButton* BtnArticuloRec;
    QLineEdit* EdvalorRec;

    void BtnAceptarClick();
    void BtncancelarClick();

protected:
    void FormShow() override;

private:
    void construirFactura(const char* nombre, const char* titulo, const char* prefijo, const char* botonPrefijo,
                          const char* articulo, const char* botonArticulo, const char* valor, const char* tituloValor,
                          QLineEdit*& edPrefijo, QToolButton*& btPrefijo, QLineEdit*& edArticulo,
                          QToolButton*& btArticulo, QLineEdit*& edValor);
    void encadenar();
    CargosSuspension cargos() const;
};

class TObservHistoSusp : public BaseForm {
    Q_OBJECT
public:
    explicit TObservHistoSusp(QWidget* parent = nullptr);

    // The subscriber (0: none, "&Aceptar" only closes) and what to do once the
    // observation is written (the dataset of third parties refreshed).
    int terid = 0;
    std::function<void()> alGuardar;

    QPlainTextEdit* MemoObserv;
    QPushButton* BtnAceptar;
    QPushButton* BtnCancelar;

    void BtnAceptarClick();

protected:
    void FormShow() override;

private:
    int histosuspid_ = 0;
};

}  // namespace qor
