#pragma once
// TFuenteRec ("Fuentes de Recurso"): the funding sources on the catalogue base form, and
// the picker of a funding-source code. The system source "00" is neither edited nor
// deleted. In the description, Enter starts a new line unless the caret stands at the
// very start of the text, where it saves.
//
//   if (auto codigo = pick<TFuenteRec>()) EdFuente->setText(*codigo);

#include "core/forms/catalogue_form.h"
#include "core/forms/owning_screen_controls.h"

namespace qor::ui {
class DBEdit;
class DBMemo;
}  // namespace qor::ui

namespace qor {

class TFuenteRec : public TfrmMaestra {
    Q_OBJECT
public:
    explicit TFuenteRec(QWidget* parent = nullptr);

    ui::DBEdit* DBNombre;
    ui::DBMemo* DBDescripcion;

    void DBNavigatorBeforeAction(data::NavButton button) override;

private:
    ControlesDePantalla duena_{*this};
};

}  // namespace qor
