#pragma once
// TMedidas ("Medidas"): the measures of the items, each its own code; the item screen's
// picker of a measure.

#include "items/screens/item_catalogue_form.h"

namespace qor {

class TMedidas : public CatalogoArticulos {
    Q_OBJECT
public:
    explicit TMedidas(QWidget* parent = nullptr);
};

}  // namespace qor
