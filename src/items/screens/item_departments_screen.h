#pragma once
// TDeptoArt ("Departamento Del Articulo"): the departments of the items; as a picker it answers the department's code.

#include "items/screens/item_catalogue_form.h"

namespace qor {

class TDeptoArt : public CatalogoArticulos {
    Q_OBJECT
public:
    explicit TDeptoArt(QWidget* parent = nullptr);

    ui::DBEdit* DBDescripcion = nullptr;
};

}  // namespace qor
