#pragma once
// THistoMedidor ("Historial de Medidor"): the date and the reason of a subscriber's meter
// change, asked by the save of an edited third party whose meter changed (the hook of
// parties/meter_history.h). "&Aceptar" answers them, the row is written by the save;
// "&Cancelar" and the window's close button answer nothing and the save goes on.
//
//   MeterHistory::gancho() = &THistoMedidor::pedir;

#include <QString>
#include <optional>

#include "parties/meter_history.h"
#include "parties/screens/reason_date_dialog.h"

namespace qor {

class THistoMedidor : public DialogoMotivoFecha {
    Q_OBJECT
public:
    explicit THistoMedidor(QWidget* parent = nullptr);

    // The subscriber and its new meter, as texts.
    QString vterid;
    QString vmedidor;
    QString vmarca;
    QString vdiametro;

    void BtnAceptarClick();

    // The dialog's one instance over the change, modal; what the user accepted.
    static std::optional<RegistroMedidor> pedir(const CambioMedidor& cambio);

protected:
    void FormShow() override;

private:
    std::optional<RegistroMedidor> aceptado_;
};

}  // namespace qor
