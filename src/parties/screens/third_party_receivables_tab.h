#pragma once
// The tab "Datos Cartera" of the screen of third parties: the collector and two guarantors,
// the credit limits and terms, the withholding flag, the receivables observations, the
// prompt-payment terms, the territorial-entity type, the debtor and creditor concepts and
// the socio-economic codes. Bound controls edit their column of TERCEROS; the coded lists
// write their item's position themselves; the rest is filled by the record display and
// read by the save.

namespace qor {

class TTerceros;

// Builds the controls of the tab on the screen and registers its hooks.
void agregarPestanaCartera(TTerceros& pantalla);

}  // namespace qor
