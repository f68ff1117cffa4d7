#pragma once
// TColoresFac ("Colores"): the colours of the items; as a picker it answers the colour's code.

#include "items/screens/item_catalogue_form.h"

namespace qor {

class TColoresFac : public CatalogoArticulos {
    Q_OBJECT
public:
    explicit TColoresFac(QWidget* parent = nullptr);

    ui::DBEdit* DBDescripcion = nullptr;
};

}  // namespace qor
