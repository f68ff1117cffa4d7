#pragma once
// The save rules of a sales invoice header, as services over values: the boxes of the sales
// invoice screen (EntradasVentas) and the header row. The invoicing data module's TVentas and
// the sales invoice screen's own header dataset call the same services.
//  - validarEncabezadoVenta: the header checks in their order; they complete the row as they
//    go (period, parties, centre, area, bank, withholding types, defaults) and find the
//    invoice a debit note ("ND") corrects, in this year's database or the previous year's;
//    a refusal names the message and the box that holds the value;
//  - insertarVenta: a new header in one unit with its series, its one KARDEXSELF row
//    (contract, linked invoice or order, order number), its exit passes and the copy of the
//    referenced document (sales_document_copy.h); nothing of it is kept when any of them
//    fails. The header dataset is then reopened on the new invoice with the screen's header
//    statement;
//  - an edit: the companions, the header cleaned (ValidaUpdate) and written, and for a debit
//    note without lines its invoice's lines, in one unit; then one audit line per change.

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <variant>

#include "invoicing/document_rules.h"
#include "invoicing/sales_header_checks.h"

namespace qor {
class PantallaDuena;
}
namespace qor::data {
class Dataset;
}

namespace qor::ventas {

struct ResultadoCopia;

// The boxes of the sales invoice screen the header rules read.
struct EntradasVentas : EntradasEncabezado {
    bool contratoVisible = false;  // PnContrato shown
    bool botonContrato = false;    // BtnContrato shown
    bool pedidoVisible = false;    // pnPedido shown
    QString pedido;                // Edpedido: prefix and number of the sales order
    QString pases;                 // edpase: comma-separated exit-pass numbers
    bool prontoPago = false;       // Chkpronto
    QString incoterms;             // EdIncoterms
    bool rejillaVisible = false;   // DBGdDatos shown
};
EntradasVentas entradasVentas(const PantallaDuena* p);
// Without a screen, the boxes as the stored row fills them (the codes of its ids).
EntradasVentas entradasDeFila(data::Dataset& ds);

// What one save found, for the insertion and the edit.
struct TrabajoVenta {
    std::optional<qint64> factura;  // KARDEXID of the invoice a debit note corrects
    bool facturaAnoAnterior = false;  // found in the previous year's database
    QString facturaTexto;            // its prefix and number as typed (empty: none)
    std::optional<qint64> pedido;   // KARDEXID of the linked sales order
    QString pedidoNumero;            // the order's prefix and number as typed
    QString contrato;
    QString pases;
};

// The refusal of a posted invoice (the row is put back as stored).
inline const QString kVentaAsentada = QStringLiteral("Factura asentada. No se puede Modificar");

// Checks the header row (new when nuevo) against the boxes; completes the row and the
// working values. A refusal whose message is empty was already answered (a supervisor who
// did not authorise, a question answered No).
std::optional<documentos::Rechazo> validarEncabezadoVenta(data::Dataset& ds, const EntradasVentas& in, bool nuevo,
                                                          TrabajoVenta& t);

// The projected number of the range alert: the number's trailing digits plus the margin,
// zero-padded to their width; nullopt when the number has no trailing digits.
std::optional<QString> numeroProyectado(const QString& numero, int margen);

// Inserts the accepted new header with its series and companion rows in one unit, and what
// it takes of the document it refers to (a debit note's invoice of this year or the previous
// one, or the sales order), after the question on its lines; the new KARDEXID, or the refusal
// (nothing of it kept). A refusal with a control is a warning on that box (a copy stopped by
// a master without its counterpart); without one, the database's error.
std::variant<documentos::Rechazo, qint64> insertarVenta(data::Dataset& ds, const TrabajoVenta& t, bool contratoVisible,
                                                        bool pedidoVisible, ResultadoCopia* copiado = nullptr);

// The before-post rule of a sales invoice header dataset: the checks over the boxes of the
// screen that owns it (of the row, without one); a new header inserted by insertarVenta, the screen shown on it, its
// dialogs and "EDIT_FACVTA", and the dataset's own save cancelled; an edited one saved by
// grabar (the family's save by statement).
void antesDeGrabarVenta(data::Dataset& ds, const std::function<void(data::Dataset&)>& grabar);

}  // namespace qor::ventas
