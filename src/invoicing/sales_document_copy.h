#pragma once
// The contents of a referenced document copied into a sales invoice by statement, inside the
// save's own unit of work: a debit note takes the lines, payment forms and discount lines of
// the invoice it corrects, an invoice linked to a sales order takes the order's. The source is
// in this year's database or, for a debit note on last year's invoice, in the previous year's
// (GCONBDCOMPARATIVO); there every master a row names (warehouse, item, party, centre, payment
// form, concept) is carried over by its business code (TraduccionAnoAnterior).
//
// A copied line gets priority "4" and its companion row (DEKARDEXSELF) when the source line
// carries serials, a party, a seller, an observation or a centre; the components of a combo
// line (DEKDXCOMBO) come with it, each at its current cost in the working branch.
//
// A warehouse or an item without its counterpart here ("Bodega 09 NO EXISTE, No se inserto
// Detalle!!!", "Bodega Predeterminada ...", "Articulo ..."), and a payment form or a concept
// without one, stop the copy with that message: the caller rolls its unit back, so nothing of
// the save is kept rather than half a document.

#include <QString>
#include <optional>

namespace qor::db {
class Connection;
class Transaction;
}  // namespace qor::db

namespace qor::ventas {

struct CopiaDocumento {
    qint64 origen = 0;   // KARDEXID of the source in its own database
    qint64 destino = 0;  // KARDEXID of the invoice that receives the copy
    // The previous year's database that holds the source; nullptr: this year's.
    db::Connection* anterior = nullptr;
    bool lineas = false;  // the lines (the question was answered Yes)
    // Each line keeps its own warehouse (an edited debit note); else the warehouse of the
    // layaway order the line came from, or the user's default one with GMANBODPREDDV.
    bool bodegaDeOrigen = false;
    bool precioTasa = false;        // PRECIOTASA copied (else left empty)
    bool pagosYDescuentos = false;  // the payment forms (of a mixed sale) and the discount lines
    bool ventaMixta = false;        // the receiving invoice's FORMAPAGO is "MU"
    QString lineaLog;               // the audit line written after the lines, when copied
};

// What a copy wrote, for the screen's refreshes.
struct ResultadoCopia {
    int lineas = 0;
    bool pagos = false;  // payment-form rows were copied
    bool descuentos = false;
};

// Copies inside the caller's unit `tr` on the company connection. The message of a master
// without its counterpart when the copy stopped (the caller must roll `tr` back); database
// errors are thrown.
std::optional<QString> copiarDocumento(db::Transaction& tr, const CopiaDocumento& c, ResultadoCopia* hecho = nullptr);

}  // namespace qor::ventas
