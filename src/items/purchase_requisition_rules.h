#pragma once
// The save rules of the purchase requisitions ("RQ") of the inventory data module: the
// header TDatosI.TRequisicionCompra (a KARDEX row with its supplier's NIT and name) and its
// lines TDatosI.TDRequisicionCompra (DEKARDEX rows). A requisition never moves stock.
//
// The requisition screen (purchase orders) owns both datasets: the rules read its code
// edits ("EdNitTer", "EdNitTer2", "EdArticulo", "EdBodega", "edPorcIva"), put the focus back
// on a refused control and run its refreshes ("Act_MRequisicionLookup",
// "Act_DRequisicionLookup"); without a screen they read the row's own values.
//
// A new header is written with its series in one transaction under the series' lock; a new
// line is written at once with the key the database returns; the totals of the requisition
// are recomputed by the invoicing totals (DocumentTotals::CalcularTotKdx) after every line
// stored, edited or deleted.

#include <QString>

namespace qor::data {
class Dataset;
}

namespace qor {

class TDatosI;

void enlazarRequisiciones(TDatosI& d);  // TRequisicionCompra, TDRequisicionCompra

// The screen's listing: the requisitions of the current branch and period within the
// user's prefixes (gfilper, its values bound), ordered by prefix and number.
void abrirRequisiciones(data::Dataset& ds);
// The lines of the header's current requisition, in the order they were keyed in.
void abrirLineasRequisicion(data::Dataset& lineas, data::Dataset& encabezado);

void TRequisicionCompraNewRecord(data::Dataset& ds);
void TRequisicionCompraBeforeEdit(data::Dataset& ds);
void TRequisicionCompraBeforePost(data::Dataset& ds);
void TRequisicionCompraAfterPost(data::Dataset& ds);
void TRequisicionCompraBeforeDelete(data::Dataset& ds);
void TRequisicionCompraCalcFields(data::Dataset& ds);

void TDRequisicionCompraNewRecord(data::Dataset& ds);
void TDRequisicionCompraBeforePost(data::Dataset& ds);
void TDRequisicionCompraAfterPost(data::Dataset& ds);
void TDRequisicionCompraBeforeDelete(data::Dataset& ds);
void TDRequisicionCompraAfterDelete(data::Dataset& ds);
void TDRequisicionCompraCalcFields(data::Dataset& ds);

}  // namespace qor
