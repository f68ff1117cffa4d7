#pragma once
// TCentros ("Centros de Costos"): the cost centres on the catalogue base form, and the
// picker of a cost-centre code. A centre's two closing accounts (profit and loss) are typed
// as account codes in unbound entries, each with its picker and the account's name; the
// save rules (cost_centre_rules.h) read them from here.
//
//   if (auto nro = pick<TCentros>()) EdCentro->setText(*nro);

#include "core/forms/catalogue_form.h"
#include "core/forms/owning_screen_controls.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace qor::ui {
class DBEdit;
}

namespace qor {

class TCentros : public TfrmMaestra {
    Q_OBJECT
public:
    explicit TCentros(QWidget* parent = nullptr);

    ui::DBEdit* DBDescrip;
    QGroupBox* GbPatrimonio;  // "Cuenta de Patrimonio "
    QLineEdit* Edctautilcc;   // "Utilidad "
    QToolButton* BtnCtaUtilcc;
    QLabel* lbctautilcc;
    QLineEdit* Edctaperejecc;  // "Pérdida"
    QToolButton* Btnctaperejecc;
    QLabel* lbctaperejecc;

    // Both account entries and their names from the current row.
    void Actualizalockup();
    void EdctautilccExit();
    void EdctaperejeccExit();
    void BtnCtaUtilccClick();
    void BtnctaperejeccClick();

    void bbtnBuscarClick() override;
    void btnListaClick() override;
    void DBNavigatorBeforeAction(data::NavButton button) override;
    void DBNavigatorClick(data::NavButton button) override;

private:
    QLineEdit* entradaCuenta(QWidget* parent, const char* nombre, const char* boton, const char* etiqueta,
                             QToolButton** btn, QLabel** lb, void (TCentros::*elegir)());
    void elegirCuenta(QLineEdit* entrada, QLabel* nombre);

    ControlesDePantalla duena_{*this};
};

}  // namespace qor
