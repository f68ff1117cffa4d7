#pragma once
// The save rules of the delivery notes ("NE", "Nota de Entrega") of the inventory data
// module: the header TDatosI.TNotaEntrega (a KARDEX row linked to a posted sales invoice
// through its KARDEXSELF row) and its lines TDatosI.TDNotaEntrega (DEKARDEX rows).
//
// The invoice is sought first in the comparative database (setting GCONBDCOMPARATIVO), read
// through a connection of its own opened once for the operation, then in the company's.
// A new note's header, its number, its link and the lines copied from the invoice
// (delivery_note_copy.h) are stored in one transaction under the series' lock; a deleted
// note steps its series back under the same lock and takes its lines, their extension rows
// and its link with it; a posted note is not deleted.
//
// The note screen (outgoing remissions) owns both datasets: the rules read its code edits
// ("EdCodPrefijo", "EdNitTer", "EdNitTer2", "EdNrofactura", "EdArticulo", "EdBodega") and
// focus them, and run its refreshes ("Act_MNotaEntregaLookup", "Act_DNotaEntregaLookup").

#include <QString>

namespace qor::data {
class Dataset;
}

namespace qor::db {
class Connection;
}

namespace qor {

class TDatosI;

void enlazarNotasEntrega(TDatosI& d);  // TNotaEntrega, TDNotaEntrega

// The screen's listing: the notes of the current branch and period within the user's
// prefixes (gfilper, its values bound), ordered by prefix and number.
void abrirNotasEntrega(data::Dataset& ds);
// The lines of the header's current note.
void abrirLineasNota(data::Dataset& lineas, data::Dataset& encabezado);

void TNotaEntregaNewRecord(data::Dataset& ds);
void TNotaEntregaBeforeEdit(data::Dataset& ds);
void TNotaEntregaBeforePost(data::Dataset& ds);
void TNotaEntregaAfterPost(data::Dataset& ds);
void TNotaEntregaBeforeDelete(data::Dataset& ds);
void TNotaEntregaCalcFields(data::Dataset& ds);

void TDNotaEntregaNewRecord(data::Dataset& ds);
void TDNotaEntregaBeforePost(data::Dataset& ds);
void TDNotaEntregaAfterPost(data::Dataset& ds);
void TDNotaEntregaBeforeDelete(data::Dataset& ds);
void TDNotaEntregaAfterDelete(data::Dataset& ds);
void TDNotaEntregaCalcFields(data::Dataset& ds);

}  // namespace qor
