#pragma once
// The property business in the invoicing data module: the properties (TDatosF.TInmo,
// INMUEBLE), their rental contracts (TConinm, CONTRATOINM), types (TTipoinm), states
// (TEstadoInm), state history (THistoEstadoInm), photos (TFotoinm) and rent coupons
// (TRecInm, no rules). The save rules read the codes the owning screens show in boxes not
// bound to the row; new rows are written by the insert service. A property's change of
// state leaves its HISTOESTADOINM row, a contract's later end date its HISTOINM row and a
// history entry its property's new state, each stored in the unit of the save it follows,
// so a refused or failed save writes none of them.

namespace qor::data {
class Dataset;
}

namespace qor {

class TDatosF;

void enlazarInmuebles(TDatosF& d);

void TInmoBeforePost(data::Dataset& ds);
void TConinmBeforePost(data::Dataset& ds);
void THistoEstadoInmBeforePost(data::Dataset& ds);
void TFotoinmBeforePost(data::Dataset& ds);

}  // namespace qor
