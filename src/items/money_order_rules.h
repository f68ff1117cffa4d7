#pragma once
// The save rules of money orders ("Giros": TDatosI.TGiros, KARDEX rows of "FV" with GIRO
// "S") and of the offices they travel between (TDatosI.TOficina, OFICINA).
//
// A money order is a sales invoice whose lines charge the fee of the origin office's item
// and, optionally, an additional service; its destination city is kept in its KARDEXSELF
// row. A new money order's header, extension row, series and lines are stored in one
// transaction under the series rows' locks (every branch holding the code and prefix moves
// together); an edited one writes its lines and extension row in the transaction its header
// is applied in. A posted money order is neither saved nor deleted, and a deleted one takes
// its lines and extension row with it and steps its series back under the same locks.
//
// The money-order screen owns TGiros: the rules read its edits ("EdCodPrefijo",
// "EdRemitente", "EdDestinatario", "EdCiudadDest", "EdOficinaDest", "EdServFAX") and the
// values it computes before a save (fee "EdImporte", its rate "EdPorcIVA" and tax "gvrIva";
// service value "EdVrServicio", its rate "EdPorcIVAServ" and tax "gvrIvaArtServ"), focus
// them, and run its refresh "Act_Lookup". The office screen owns TOficina ("EdCiudad",
// "EdArticulo", "Edconcepto").

namespace qor::data {
class Dataset;
}

namespace qor {

class TDatosI;

void enlazarGiros(TDatosI& d);  // TGiros, TOficina

// The screen's listing: every money order, ordered by number.
void abrirGiros(data::Dataset& ds);

void TGirosNewRecord(data::Dataset& ds);
void TGirosBeforePost(data::Dataset& ds);
void TGirosAfterPost(data::Dataset& ds);
void TGirosBeforeDelete(data::Dataset& ds);
void TGirosCalcFields(data::Dataset& ds);

}  // namespace qor
