#pragma once
// The sales invoice ("FV") a later document names by its prefix and number typed as one text:
// the invoice a debit note corrects, the invoice a return gives back. It is looked up in this
// year's database first, else in the previous fiscal year's (setting GCONBDCOMPARATIVO), with
// the receivable that goes with it; its electronic reference is copied into the header row.
// Where it was found is the answer of this lookup, never a value left by an earlier one.

#include <QString>
#include <optional>

#include "invoicing/document_rules.h"

namespace qor::data {
class Dataset;
}

namespace qor::ventas {

// Where the named invoice was found.
struct FacturaReferida {
    std::optional<qint64> kardexid;  // its KARDEXID in the database it was found in
    bool anoAnterior = false;        // found in the previous year's database
};

// Checks the invoice named by `referida` against the header row (its FORMAPAGO and CLIENTE,
// the current branch) and completes the row: DOCUID (the receivable), CUFEFACTANT,
// FECHAFACTANT, NUMEROFACTANT and PREFIJOFACTANT. With the previous year's database set, a
// credit document whose invoice has no balance there first asks "Factura Credito Ya fue
// Cancelado, Desea Continuar " (No: a refusal without message). An empty reference only
// clears DOCUID. Refusals name the box EdNrofactura; a previous year's database that cannot
// be opened is refused with its message and no box.
std::optional<documentos::Rechazo> buscarFacturaReferida(data::Dataset& ds, const QString& referida,
                                                         FacturaReferida& encontrada);

}  // namespace qor::ventas
