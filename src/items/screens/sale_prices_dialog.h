#pragma once
// TfrmPVP ("Precios de Venta al Público"): the item's list price, discounts, sale prices
// and stock in the current branch (items/public_sale_prices.h).

#include "core/forms/base_form.h"

class QLabel;
class QPushButton;

namespace qor {

class TfrmPVP : public BaseForm {
    Q_OBJECT
public:
    explicit TfrmPVP(QWidget* parent = nullptr);
    // Shows the item's prices in the branch (retail, or wholesale when mayor).
    void mostrar(int matid, int sucid, bool mayor);

    QLabel* LbPrecio;
    QLabel *Descuento[5], *Precio[5];
    QLabel* LbExistencia;
    QPushButton* BtnAceptar;
};

}  // namespace qor
