#pragma once
// The save rules of the inventory documents of TDatosF: the inventory notes (TNotasInv,
// TDNotasInv, "NI"), the consumptions (TConsumos, TDConsumos, "CO"), the transfers (TTrasla,
// TDeTrasla) and the physical counts (TInvFisico, TDInvFisico).
//
// A new header is checked, inserted with its number (the series reaches it under its lock)
// and, for a note tied to a posted purchase invoice, with the discount lines copied from it,
// all in one transaction; a new line is inserted with its tracking row (and, for a combo of
// a consumption, replaced by its components) and the document's total in one transaction.
// Edits go through the dataset's cache; deletions are asked and logged.
//
// The screens own the datasets: the rules read their code boxes ("EdCodPrefijo", "EdCentro",
// "EdArea", "Edconcepto", "EdNitTer", "EdNrofactura", "EdArticulo", "EdBodega", "EdBodini",
// "EdBodfin", "Edsucfin", "EdClienteRef", "edvehiculo", "EdconceptoD") and focus them; without
// a screen the rows' own keys are checked.

namespace qor::data {
class Dataset;
}

namespace qor {

class TDatosF;

void enlazarDocumentosInventario(TDatosF& d);

// The lines of the header's current document (DEKARDEX by KARDEXID, DETRASLA by TRASLAID,
// DEFISICO by FISICOID), in the order they were keyed in.
void abrirLineasInventario(data::Dataset& lineas, data::Dataset& encabezado);

}  // namespace qor
