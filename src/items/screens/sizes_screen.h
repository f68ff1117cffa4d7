#pragma once
// TTallas ("Tallas"): the sizes of the items tracked by size and colour; as a picker it answers the size's code.

#include "items/screens/item_catalogue_form.h"

namespace qor {

class TTallas : public CatalogoArticulos {
    Q_OBJECT
public:
    explicit TTallas(QWidget* parent = nullptr);

    ui::DBEdit* DBDescripcion = nullptr;
};

}  // namespace qor
