#pragma once
// The tab "SARLAFT" of the screen of third parties: the know-your-customer data of the
// anti-money-laundering reports (housing, incomes and expenses, foreign-currency
// operations and accounts, the city and country of that data, the market segment and three
// references). No control is bound: the record display fills them and the save writes
// them into TERCEROSSELF, where the amounts are checked as numbers.

namespace qor {

class TTerceros;

void agregarPestanaSarlaft(TTerceros& pantalla);

}  // namespace qor
