#pragma once
// The processes a few items of the invoicing menu run themselves, each after its
// confirmation (Yes and No, No the default): anything but Yes changes nothing.

namespace qor::menu {

// "Recalcular Apartados": the additional advance of every sales order becomes the sum of
// the posted petty-cash movements tied to it (0 when none is).
void RecalcularApartados1Click();
// "Reiniciar Consecutivos de mesas": the table-order counter starts again at 1 (the
// user's own counter when the counters are kept per user).
void ReiniciarConsecutivosdemesas1Click();
// "Act. Valores FV ": the lines and totals of the unposted sales invoices of the current
// period and branch are valued again.
void ActValoresFV1Click();

}  // namespace qor::menu
