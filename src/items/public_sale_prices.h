#pragma once
// "Precios de Venta al Público": an item's list price in the branch, its five discounts,
// the five sale prices (the list price less each discount percent, without decimals) and
// its stock, counted in wholesale units when the wholesale price is the one shown.

#include <array>

namespace qor {

struct PreciosPublico {
    bool hay = false;  // the item has a row in the branch
    double precioLista = 0;
    std::array<double, 5> descuentos{};
    std::array<double, 5> precios{};
    double existencia = 0;
};

// mayor: the wholesale price of list 1 (PRECIOM1) and the stock divided by FACTOR (0 when
// FACTOR is not positive); else the retail price (PRECIO1) and the stock as it is.
PreciosPublico preciosPublico(int matid, int sucid, bool mayor);

}  // namespace qor
