#pragma once
// "Pensamientos": the catalogue of sayings of the administration database (PIENSA).

#include "core/forms/catalogue_form.h"
#include "platform/data/dataset.h"

namespace qor::ui {
class DBEdit;
}

namespace qor {

class TPiensa : public TfrmMaestra {
    Q_OBJECT
public:
    explicit TPiensa(QWidget* parent = nullptr);

    data::QueryDataset TPiensaDS;
    ui::DBEdit* EdAutor;
    ui::DBEdit* EdDescripcion;

    // The code a new saying takes: the highest plus one, six digits.
    static QString siguienteCodigo();

    void DBNavigatorClick(data::NavButton button) override;
};

}  // namespace qor
