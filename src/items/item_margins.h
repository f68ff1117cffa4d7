#pragma once
// The margins of an item's five sale prices in the current branch over its average cost
// and its last cost (the dialog "Ver Porcentajes de Utilidad").
//
// The margin of a price P over a cost C is (N - C) / N x 100 on the net price N: P, or
// P / (1 + VAT / 100) when prices include the tax (TGlobalF.gPreIncIva); "0.00" for a
// price of 0. A tax type without a percentage counts as 0 %.

#include <QString>
#include <array>

namespace qor {

// The margin as the dialog shows it ("#,##0.00").
QString margenUtilidad(double precio, double costo, double porcIva, bool preIncIva);

struct MargenesArticulo {
    std::array<double, 5> precios{};
    std::array<QString, 5> sobreCosto, sobreUltimo;  // over COSTO and over PRECULTPROV
};

// The item's prices and margins in the current branch; zeros without a branch row.
MargenesArticulo margenesArticulo(int matid);

}  // namespace qor
