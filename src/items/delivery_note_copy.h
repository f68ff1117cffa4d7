#pragma once
// The copy of a sales invoice's lines into a delivery note ("NE"): what of each invoice line
// is still pending delivery (its quantities minus what posted notes of the same invoice
// delivered of that item in that warehouse) becomes a line of the note, with its line
// totals scaled to the quantity copied; a line with a serial, a third party, a seller
// reference, an observation or a cost centre gets its DEKARDEXSELF row.
//
// The invoice is read on the connection it lives in: the company's own, or a comparative
// database opened by the caller for the operation; lines copied from the comparative one
// carry the company's item and warehouse keys, found by code. A line taken from a layaway
// order is delivered from the order line's warehouse. Everything is written in the
// caller's transaction.

#include <QString>

namespace qor::db {
class Connection;
class Transaction;
}  // namespace qor::db

namespace qor {

struct CopiaFacturaNota {
    int nota = 0;     // KARDEXID of the delivery note
    int factura = 0;  // KARDEXID of the sales invoice, in the database it lives in
    db::Connection* actual = nullptr;       // the company database
    db::Transaction* tr = nullptr;          // the caller's transaction on it
    db::Connection* comparativa = nullptr;  // the invoice's database when it is not the company's
};

class CopiaNotaEntrega {
public:
    // The lines copied. An item or warehouse of a comparative invoice missing in the company
    // database shows "Articulo <code> no Existe!!" or "Bodega <code> no Existe!!" and raises
    // ui::SilentAbort (the caller rolls back); database errors raise db::DbError.
    static int copiar(const CopiaFacturaNota& copia);

    // Quantities (CANMAT, CANLISTA) of the item in the warehouse delivered by posted notes
    // of the invoice, in the database given; comparativa: the invoice lives in the
    // comparative database (notes of the company database mark their link BDANTERIOR "S").
    struct Entregado {
        double canmat = 0;
        double canlista = 0;
    };
    static Entregado entregado(db::Connection& c, db::Transaction* tr, int factura, int matid, int bodid,
                               bool facturaComparativa);
};

}  // namespace qor
