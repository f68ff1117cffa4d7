#pragma once
// TConCertProv ("Subpartidas Arancelarias"): the customs tariff sub-headings over
// TDatosI.TCodCP; the item screen's picker of a sub-heading.

#include "items/screens/item_catalogue_form.h"

namespace qor {

class TConCertProv : public CatalogoArticulos {
    Q_OBJECT
public:
    explicit TConCertProv(QWidget* parent = nullptr);

    ui::DBEdit* DBNombre;
};

}  // namespace qor
