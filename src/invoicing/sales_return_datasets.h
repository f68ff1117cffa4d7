#pragma once
// The datasets of the sales return (TDatosF.TDevVentas and its lines, payment-form rows and
// withholding rows) beyond the rules every document family shares: the values of a new
// header and a new line, the totals after the header is saved, the audit line of a saved
// line, and the checks and insertion of payment-form rows (codes sales do not take, values
// typed with thousands separators, foreign currency converted at the rate of the return's
// day) and of withholding rows (an expense concept of a withholding type, refused on a
// posted return).
//
// The sales return screen owns the datasets: the rules read its boxes ("EdFormaPago",
// "EdValor", "EdTerFP", "EdCampo1De2", "EdArticulo"), focus them and run its refreshes
// ("Act_DDevVentaLookup1", "Act_DDevVentaLookup2", "MostrarTotalFP").

#include <QString>

namespace qor::data {
class Dataset;
}

namespace qor {

class TDatosF;

// Bound when the data module is created, after the shared rules of the family.
void enlazarDevolucionesVenta(TDatosF& d);

// A payment form sales do not take: a code beginning with "CEA" once trimmed, or "CND".
bool formaPagoNoValidaVentas(const QString& codigo);

void TDevVentasNewRecord(data::Dataset& ds);
void TDDevVentasNewRecord(data::Dataset& ds);
void TDDevVentasFPBeforePost(data::Dataset& ds);
void TDDevVentasFPAfterPost(data::Dataset& ds);
void TDDevVentasFPCalcFields(data::Dataset& ds);
void TDDevVentasDtoBeforePost(data::Dataset& ds);

}  // namespace qor
