#pragma once
// What the save rules of the documents of the inventory data module (purchase
// requisitions, delivery notes) share: the month a new document must be dated in, the
// codes typed on the owning screen, the listing with its bound filter and the insertion of
// a row that reads its key back.

#include <QString>
#include <optional>

#include "platform/db/value.h"

namespace qor::data {
class Dataset;
}

namespace qor::db {
class Transaction;
}

namespace qor {

class PantallaDuena;

// The month a new document must be dated in: the current period, the opening one read as
// January and the closing one as December.
QString mesDelPeriodo();

// The text of the owning screen's control, or without a screen the row's own value.
QString textoTecleado(data::Dataset& ds, PantallaDuena* p, const QString& control, const QString& campo);

// A new document on its screen: both NIT edits (EdNitTer, EdNitTer2) show "00" and their
// name labels (lblNomTer, lblNomTer2) are empty.
void tercerosNuevoDocumento(PantallaDuena& p);

// The third party's key for the NIT typed in the screen's control (without a screen: the
// row's key in that field must exist); empty when there is none.
QString terceroTecleado(data::Dataset& ds, PantallaDuena* p, const QString& control, const QString& campo);
// The NIT of a third party's key.
QString nitDeTercero(const db::Value& terid);

// Opens the listing of a document screen: "k.*,t.nit,t.nombre" of the documents of the code
// in the current branch and period within the user's prefixes, the filter's values bound.
void abrirListadoDocumentos(data::Dataset& ds, const QString& codcomp);

// Inserts the dataset's current row in the transaction and answers the key the database
// gave it (keyColumn, read back from the insert itself). A row still locked after the
// retries raises db::DbError.
int insertarConLlave(data::Dataset& ds, db::Transaction& tr, const QString& keyColumn);

}  // namespace qor

namespace qor {

// The lines of the header's current document, in the order they were keyed in.
void abrirLineasDocumento(data::Dataset& lineas, data::Dataset& encabezado);

// The item code typed on the screen ("EdArticulo"), or without a screen the code of the
// row's item.
QString articuloTecleado(data::Dataset& ds, PantallaDuena* p);

// Before a line's delete: the question (any answer but Yes stops), the line's batches or
// serials kept in TDatosI.vserialeli and the audit line, "Borrar Artículo <code>[ con
// lote/Serial <serials>] en <documento>", kept for borrarLinea.
void confirmarBorradoLinea(data::Dataset& ds, const QString& pregunta, const QString& documento);
// After a line's delete: the deletion applied, then its audit line; a refusal brings the
// line back, is told ("Posiblemente otro usuario ...") and stops.
void borrarLinea(data::Dataset& ds);
// The warning of a line another user changed or deleted first.
extern const QString kOtroUsuarioLinea;

// After a new line was stored, with GINSAUTOART on: the next line starts once the save of
// this one has ended (the owning screen runs it; nothing without a screen).
void siguienteLinea(data::Dataset& lineas, PantallaDuena* p);

// The grid's fields of a line while the owning screen shows one document with its lines:
// codarticulo, Nomarticulo, Codbodega and the unit's first three characters (campoUnidad,
// the retail or the wholesale unit by TIPUND). The item's tracking type (TIPSERIAL), or
// nothing when the fields were not computed (no screen, the list shown, a line without item
// or warehouse, an error).
std::optional<QString> camposArticuloBodega(data::Dataset& ds, const QString& campoUnidad);

}  // namespace qor
