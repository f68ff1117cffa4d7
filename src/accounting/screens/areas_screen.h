#pragma once
// TAread ("Areas Administrativas"): the administrative areas on the catalogue base form,
// and the picker of an area code. Each area lists the prefixes whose documents belong to
// it ("Número"), chosen in the multiple-prefix dialog while the area is edited.
//
//   if (auto codigo = pick<TAread>()) EdArea->setText(*codigo);

#include "core/forms/catalogue_form.h"
#include "core/forms/owning_screen_controls.h"

class QToolButton;

namespace qor::ui {
class DBEdit;
}

namespace qor {

class TAread : public TfrmMaestra {
    Q_OBJECT
public:
    explicit TAread(QWidget* parent = nullptr);

    ui::DBEdit* DBNomaread;  // "Descripción"
    ui::DBEdit* DBPrefijo;   // "Número": the area's prefixes
    QToolButton* btnPrefijo;

    // The prefixes of the area, while it is inserted or edited.
    void btnPrefijoClick();

    void cboxBuscarClick() override;
    void DBNavigatorBeforeAction(data::NavButton button) override;
    void DBNavigatorClick(data::NavButton button) override;

private:
    int busquedaElegida_ = 0;  // the last search column chosen (the blank item keeps it)
    ControlesDePantalla duena_{*this};
};

}  // namespace qor
