#pragma once
// The loyalty-point movements of the customers (TDatosF.TPuntos over PUNTOS): points
// accrued ("A" in TIPORA) or redeemed (any other letter), with the customer's NIT and name
// from the statement's join. The dataset has no rules of its own: its posts stay in the
// cache until the screen applies them, which writes the PUNTOS columns only.

namespace qor {

class TDatosF;

void enlazarPuntos(TDatosF& d);
// After an import of loyalty points: the movements are read again when the dataset is open.
void refrescarPuntosTrasImportar(TDatosF& d);

}  // namespace qor
