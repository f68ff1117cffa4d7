#pragma once
// The actions the screen of third parties offers on the current third party: the reports
// of its bottom bar ("Mov Cartera", "Mov. Tesorería", "&Informe Ventas") and the items of its
// pop-up menu (automatic invoicing, sites, statistics, account balances, entry history,
// family members, guarantor, touch password, receivables recalculation, custom reports,
// detailed sales and purchases, sales budget, current utility bill, sellers). Each item asks
// its permission (with the denial message) and works on the current row of
// TDatosF.TTerceros; windows of other areas come through their installed hooks.

namespace qor {

class TTerceros;

// Connects the buttons and menu items of the screen to their actions and enables them.
void instalarAccionesTerceros(TTerceros& pantalla);

}  // namespace qor
