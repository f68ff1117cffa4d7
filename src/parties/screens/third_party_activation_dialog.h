#pragma once
// TConfMotivInacTer ("Inactivar Tercero" / "Activar Tercero"): the reason and date of an
// activation or inactivation of the current third party, from the screen's menu ("MItem":
// stored at once) or from the header's box "Inactivo" ("ChkInactivo": put in the row being
// edited, its history row and audit line kept for the edit's save). activarTercero() is
// the whole entry: permission "102", the administrator's authorisation for a permanent
// reason, then the dialog.

#include <QDate>
#include <optional>

#include "core/forms/base_form.h"
#include "parties/third_party_activation.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qor {

class TConfMotivInacTer : public BaseForm {
    Q_OBJECT
public:
    explicit TConfMotivInacTer(QWidget* parent = nullptr);

    // The inputs: the stored mark, the origin ("MItem" or "ChkInactivo").
    QString vmarca;
    QString vorigen;
    bool aceptado = false;
    // From the box: the change made in the row, for the edit's save.
    std::optional<CambioActividad> cambio;

    QLineEdit* EdCodigo;
    QLabel* LbDescripcion;
    QLineEdit* EdFecha;
    QPushButton* BtnAceptar;
    QPushButton* BtnCancelar;

    void BtnAceptarClick();

protected:
    void FormShow() override;

private:
    void elegirMotivo();
};

// The activation of the current third party of TDatosF.TTerceros; from the box, the change
// made in the row (nullopt when none).
std::optional<CambioActividad> activarTercero(const QString& origen);

}  // namespace qor
