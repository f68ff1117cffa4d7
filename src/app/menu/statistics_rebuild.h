#pragma once
// The purchase and sale statistics that items and third parties carry (the last purchase
// and the last sale of each item in the branch; the last purchase from and the last sale
// to each third party), rebuilt from the posted documents. Where the current fiscal year
// has no such document, the figures come from the previous year's company database, so
// that a new year does not start with empty statistics. The command ACTESTADISTICAS of the
// inventory console.

#include <QString>

namespace qor::menu {

// Asks for the previous year's database (setting GRUTAEMPANTREP offered), connects it and
// rebuilds the statistics in one transaction of the company database.
void actualizarEstadisticas();

// The unit price of a document line: in the main unit with a base quantity, the price of
// the list quantity spread over the base units (two decimals); otherwise as entered.
double precioUnitarioLinea(double precio, const QString& tipund, double canmat, double canlista);

}  // namespace qor::menu
