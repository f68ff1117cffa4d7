#pragma once
// The tab "Datos Facturación" of the screen of third parties: the seller, adviser, third
// party invoiced instead and driver; the moderating fee, item price level, seller's
// commission and discounts; the sales and purchase price lists and the local extension;
// and, read-only, the last purchase and the last sale. Bound controls edit their column of
// TERCEROS; the plain ones are filled by the record display and read by the save.

namespace qor {

class TTerceros;

// Builds the controls of the tab on the screen and registers its hooks.
void agregarPestanaFacturacion(TTerceros& pantalla);

}  // namespace qor
