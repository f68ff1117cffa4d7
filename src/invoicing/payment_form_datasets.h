#pragma once
// The payment forms (TDatosF.TFormaPago, FORMAPAGO) with their exchange rates per day
// (TDatosF.TDeFPTasa, DEFPTASA, detail on FORMAPAGOID) and the amount ranges of the money
// orders (TDatosF.TImporte, IMPORTE).
//
// A payment form's bank, concepts, third party and payment means are typed as codes on its
// screen ("EdBanco", "EdConcepto", "EdConExporta", "EdTercero", "EdMedioPago"; the type
// chosen in "cmbTipo"); an unknown code is refused, the third party's too. A code beginning
// "CIA" is an advance (TIPO "8"); an advance form's code begins "CIA" or "CEA" and ends as
// its bank's code does. A new amount range may not start inside an existing one. New rows
// are written by the insert service; edits and deletions go through the cache, logged.

namespace qor::data {
class Dataset;
}

namespace qor {

class TDatosF;

void enlazarFormasPagoEImportes(TDatosF& d);

void TFormaPagoBeforePost(data::Dataset& ds);
void TDeFPTasaBeforePost(data::Dataset& ds);
void TImporteBeforePost(data::Dataset& ds);

}  // namespace qor
