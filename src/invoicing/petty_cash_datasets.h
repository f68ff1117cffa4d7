#pragma once
// The petty-cash movements (TDatosF.TCajaMenor, CAJAMENOR): prefix and number in the series
// "CM", concept, third party, value, payment form (a foreign one converted at the rate of
// the movement's day, asked for and kept when missing), cost centre and, for an advance on a
// sales order, the posted order of that third party whose balance the value may not exceed.
// A new movement and its series are written in one unit; an edited one by statement; a
// deletion by statement in one unit.
//
// The screen owns the dataset: its boxes "EdConcepto", "EdNitTer", "EdValor", "EdPrefPed",
// "EdNumPed", "EdCentro", "EdFormaPago" and its refresh "ActualizaLookup".

namespace qor::data {
class Dataset;
}

namespace qor {

class TDatosF;

void enlazarCajaMenor(TDatosF& d);

void TCajaMenorBeforePost(data::Dataset& ds);
void TCajaMenorBeforeDelete(data::Dataset& ds);

}  // namespace qor
