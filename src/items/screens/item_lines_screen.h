#pragma once
// TLineaMat ("Líneas de Artículos"): the item lines with their commission rates: on
// collections by price list and age range ("Comisiones por Cobros"), on sales by price list
// ("Comisión por Ventas"). The ranges' captions come from the settings GCarComLineaRan1 to
// GCarComLineaRan5. As a picker it answers the line's code.

#include <array>

#include "items/screens/item_catalogue_form.h"

class QGroupBox;
class QLabel;

namespace qor {

class TLineaMat : public CatalogoArticulos {
    Q_OBJECT
public:
    explicit TLineaMat(QWidget* parent = nullptr);

    ui::DBEdit* DBDescripcion = nullptr;
    QGroupBox* GbCobros = nullptr;
    QGroupBox* GbVentas = nullptr;
    std::array<QLabel*, 5> lblRango{};  // the captions of the age ranges

protected:
    void FormShow() override;
};

}  // namespace qor
