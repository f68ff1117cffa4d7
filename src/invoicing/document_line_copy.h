#pragma once
// The steps every copy of one sales document into another takes alike, whoever copies (a
// debit note or an invoice taking the rows of its referenced invoice or order, a return
// taking its invoice's): where the source is read and how its references become ids of
// this database, a copied line's companion row, its combo components, and the document's
// payment-form and withholding rows. The source is in this year's database, read inside
// the save's unit, or in the previous year's, read on its own connection with every master
// it names carried over by its business code (previous_year_translation.h).
//
// Every step writes inside the save's unit on the company connection. A reference that must
// have a counterpart here and has none stops the copy by throwing CopiaDetenida with its
// warning ("Articulo B7 NO EXISTE, No se inserto Detalle!!!"): the caller rolls its unit
// back, so nothing of the save is kept rather than half a document. Database errors are
// thrown as db::DbError.

#include <QString>
#include <functional>
#include <memory>

#include "platform/db/value.h"

namespace qor::db {
class Connection;
class Query;
class Transaction;
}  // namespace qor::db

namespace qor::documentos {
enum class Maestro;
class TraduccionAnoAnterior;
}  // namespace qor::documentos

namespace qor::ventas {

// A copy stopped by a reference without counterpart here: its warning.
struct CopiaDetenida {
    QString mensaje;
};

// An empty reference or text: null, or blank once trimmed.
bool enBlanco(const db::Value& v);

// Where the source document is read and how its references become ids here.
class OrigenCopia {
public:
    // anterior: the previous year's database that holds the source; nullptr: this year's,
    // read inside `unidad`.
    OrigenCopia(db::Transaction& unidad, qint64 documento, db::Connection* anterior = nullptr);
    ~OrigenCopia();
    OrigenCopia(const OrigenCopia&) = delete;
    OrigenCopia& operator=(const OrigenCopia&) = delete;

    bool actual() const { return !traduccion_; }
    db::Transaction& unidad() const { return unidad_; }

    // A statement over the source's rows; :K, when the statement has it, is the source
    // document.
    std::unique_ptr<db::Query> leer(const QString& sql) const;
    // A reference carried over: as stored for this year's source; for the previous year's,
    // the id of its code here, null when it has none.
    db::Value valor(documentos::Maestro m, const db::Value& v) const;
    // A reference the row cannot do without: as stored for this year's source; for the
    // previous year's, the id of its code here, else (an empty one too) the copy stops with
    // TraduccionAnoAnterior::noExiste.
    db::Value exigir(documentos::Maestro m, const db::Value& v) const;

private:
    db::Transaction& unidad_;
    qint64 documento_;
    db::Connection* anterior_;
    std::unique_ptr<documentos::TraduccionAnoAnterior> traduccion_;
};

// The user's default warehouse for copied lines (gBodegaPred, "00" when it is empty): its
// code and its BODID here, null when there is no such warehouse.
struct BodegaPredeterminada {
    QString codigo;
    db::Value bodid;
};
BodegaPredeterminada bodegaPredeterminada(db::Transaction& unidad);

// The companion row (DEKARDEXSELF) of the copied line `linea`, written when the source line
// carries a third party, a seller, an observation, a cost centre or serials (with remision,
// also a remission): inserted, or updated when the line has one already. The source row
// `fuente` names its values TERID, VENREFID, OBSMAT, CENID, SERIALES, FECVENLOTE (and
// REMISIONID); the parties and the centre are carried over, null without counterpart.
void copiarCompanero(const OrigenCopia& o, const db::Query& fuente, const db::Value& linea, bool remision = false);

// The combo components (DEKDXCOMBO) of the source line `lineaOrigen` under the copied line
// `linea`: each with its item (which must have a counterpart), quantity and price; its cost
// is the quantity times the item's current cost in the working branch, rounded to cents.
void copiarComponentes(const OrigenCopia& o, const db::Value& lineaOrigen, const db::Value& linea);

// The rows of the source document under `destino`, one by one in their order: its payment
// forms (DEKARDEXFP: FORMAPAGOID, VALOR, PLAZO, FECVENCE, FACTORCONV, TIPODOC, DOCUMENTO,
// TERID, VRIVA) or its withholding and discount concepts (DEKARDEXDTO: CONCID, VALORDTO,
// BASERETD, PORCRETD, PORIVAD, TERID). The payment form or concept must have a counterpart;
// the third party is carried over; the other values are copied as stored.
enum class FilasDocumento { Pagos, Conceptos };
struct OpcionesFilas {
    // A previous year's third party without counterpart stops the copy (else it is written
    // null); an empty one stays empty.
    bool terceroExigido = false;
    // A previous year's empty amounts, terms and rates are written as 0 (PLAZO, FACTORCONV,
    // VRIVA; VALORDTO, BASERETD, PORCRETD, PORIVAD).
    bool cerosAnterior = false;
    // The payment form or concept written, from the one carried over (a return's rental
    // concepts); none: that one.
    std::function<db::Value(const db::Value&)> maestro;
};
// Whether any row was copied.
bool copiarFilas(const OrigenCopia& o, qint64 destino, FilasDocumento filas, const OpcionesFilas& op = {});

}  // namespace qor::ventas
