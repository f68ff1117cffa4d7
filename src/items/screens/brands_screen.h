#pragma once
// TMarcaArticulo ("Marca de Artículos"): the brands of the items over TDatosI.TmarcaArt;
// the item screen's picker of a brand.

#include "items/screens/item_catalogue_form.h"

namespace qor {

class TMarcaArticulo : public CatalogoArticulos {
    Q_OBJECT
public:
    explicit TMarcaArticulo(QWidget* parent = nullptr);

    ui::DBEdit* DBdescripcion;
};

}  // namespace qor
