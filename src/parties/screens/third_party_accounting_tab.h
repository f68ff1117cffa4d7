#pragma once
// The tab "Contabilidad" of the screen of third parties: the accounts posted for the third
// party as customer and supplier, its debtor and creditor class accounts, its withholding
// rates, bases and types, its commercial activity and its tax flags, with the rules
// between those flags. Bound controls edit their column of TERCEROS; the plain ones are
// filled by the record display and read by the save by their names.

namespace qor {

class TTerceros;

// Builds the controls of the tab on the screen and registers its hooks.
void agregarPestanaContabilidad(TTerceros& pantalla);

}  // namespace qor
