#pragma once
// The save rules of a sales return header ("DV"), as services over values: the boxes of the
// sales return screen (EntradasDevolucion) and the header row. The invoicing data module's
// TDevVentas and the sales return screen's own header dataset call the same services.
//  - validarEncabezadoDevolucion: the header checks in their order; they complete the row as
//    they go (period, parties, centre, area, bank, withholding types, reason, defaults) and
//    find the invoice being returned, in this year's database ("AC") or the previous year's
//    ("AN"), by this save's own lookup; a refusal names the message and the box;
//  - antesDeGrabarDevolucion: a new return created with its copy of the invoice
//    (sales_return_creation.h) and the dataset's own insert abandoned; an edited one linked
//    to its invoice, offered the invoice's lines when it has none, saved, and its changes
//    logged. The link, the import and the save are one unit: a failure of any of them is
//    reported and nothing of it stays.

#include <QString>
#include <functional>
#include <optional>

#include "invoicing/document_rules.h"
#include "invoicing/sales_header_checks.h"

namespace qor {
class PantallaDuena;
}
namespace qor::data {
class Dataset;
}

namespace qor::ventas {

// The boxes of the sales return screen the header rules read (each a code as typed).
struct EntradasDevolucion : EntradasEncabezado {
    QString motivo;  // EdMotivodev: the return reason's code
};
EntradasDevolucion entradasDevolucion(const PantallaDuena* p);
// Without a screen, the boxes as the stored row fills them: the codes of its ids, and the
// invoice reference and contract of its KARDEXSELF row.
EntradasDevolucion entradasDevolucionDeFila(data::Dataset& ds);

// What one save found, for the creation and the edit.
struct TrabajoDevolucion {
    // KARDEXID of the returned invoice in the database it was found in ("AC": this year's,
    // "AN": the previous year's); none without an invoice.
    std::optional<qint64> factura;
    bool facturaAnoAnterior = false;
    QString facturaTexto;  // the invoice reference as typed (empty: none)
    QString contrato;      // the contract text (empty: none)
    // "AC", "AN" or empty.
    QString vigencia() const;
    // The invoice key in this year's database (an "AN" invoice has none here).
    std::optional<qint64> facturaActual() const;
};

// Checks the header row (new when nuevo) against the boxes; completes the row and the
// working values. A refusal whose message is empty was already answered (a question
// answered No).
std::optional<documentos::Rechazo> validarEncabezadoDevolucion(data::Dataset& ds, const EntradasDevolucion& in,
                                                               bool nuevo, TrabajoDevolucion& t);

// The before-post rule of a sales return header dataset (see above); grabar is the family's
// save by statement of an edited header.
void antesDeGrabarDevolucion(data::Dataset& ds, const std::function<void(data::Dataset&)>& grabar);

}  // namespace qor::ventas
