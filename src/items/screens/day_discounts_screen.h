#pragma once
// TDescDias ("Descuento Por Días"): discounts by number of days; as a picker it answers the
// row as days and percentage ("30 - 5").

#include "items/screens/item_catalogue_form.h"

namespace qor {

class TDescDias : public CatalogoArticulos {
    Q_OBJECT
public:
    explicit TDescDias(QWidget* parent = nullptr);

    ui::DBEdit* DBPorc = nullptr;  // "Descuento (%)"

    void btnExportaClick() override;
};

}  // namespace qor
