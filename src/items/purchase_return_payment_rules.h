#pragma once
// The save rules of the payment forms of a purchase return (TDatosI.TDDevComprasFP: the
// DEKARDEXFP rows of the return current in TDatosF.TDevCompras): the payment form, value and
// third party typed on the return's screen, a foreign-currency value converted at the rate
// of the return's day (a missing rate asked for and stored in DEFPTASA, a rate of 0 or below
// refused), the row inserted directly, the audit lines and the screen's payment total shown
// again after every insert, edit and deletion.
//
// The return screen owns the dataset: the rules read its edits ("EdFormaPago", "EdValor",
// "EdTerFP") and focus them, and run its refreshes ("Act_DDevCompraLookupFP",
// "MostrarTotalFP").

#include <QString>

namespace qor::data {
class Dataset;
}

namespace qor {

class TDatosI;

void enlazarFormasPagoDevCompra(TDatosI& d);  // TDDevComprasFP

// The payment forms of the return current in the header dataset, kept in step with it.
void abrirFormasPagoDevCompra(data::Dataset& fp, data::Dataset& encabezado);

void TDDevComprasFPBeforePost(data::Dataset& ds);
void TDDevComprasFPAfterPost(data::Dataset& ds);
void TDDevComprasFPBeforeDelete(data::Dataset& ds);
void TDDevComprasFPAfterDelete(data::Dataset& ds);
void TDDevComprasFPCalcFields(data::Dataset& ds);

}  // namespace qor
