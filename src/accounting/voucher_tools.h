#pragma once
// The voucher screen's pop-up tools, headless: the review mark, the origin-of-funds form, the
// summary of a voucher's lines and the look-up of its internal notes. Each write changes only
// its own columns with bound parameters and retried statements; a write that fails is
// reported, and the audit line is written only after a successful write. The summary runs in
// one unit of work: reversed when posted, summarised ("1" then "2"), posted again only when it
// was posted before; any step that fails rolls everything back and says so.

#include <QString>
#include <optional>

#include "accounting/voucher_rules.h"

namespace qor::comprobantes {

// "Asignar Revisado": a voucher already marked only warns. True when the mark was written.
bool asignarRevisado(int movid);
// "Desasignar Revisado": needs permission "XH4"; a voucher without the mark only warns.
bool desasignarRevisado(int movid);

// The origin-of-funds form of a voucher: FIRMADO ("NA", "SI", "NO") and NUMFIRMADO.
struct OrigenFondos {
    QString firmado;  // "NA" (also for an empty column), "SI" or "NO"
    QString numero;
};
OrigenFondos leerOrigenFondos(int movid);
// Stores the choice: "SI" needs a number (refused with "Digite Numero de Formulario", box
// EdNumFirmado); a blank number keeps NUMFIRMADO. nullopt when stored; a failed write is
// reported and answers a refusal without box.
std::optional<Rechazo> confirmarOrigenFondos(int movid, const QString& firmado, const QString& numero);

// "Resumir Comprobante". True when the summary was committed.
bool resumirComprobante(int movid);

// The voucher has internal notes (MOVINOTA).
bool tieneNotasInternas(int movid);

}  // namespace qor::comprobantes
