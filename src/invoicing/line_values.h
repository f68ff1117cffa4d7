#pragma once
// The values of every line of a document computed and stored (TGlobalF.CalValores and its
// sales variant CalValoresVta): discounted price, base, VAT, consumption, plastic (IPUU) and
// food (ICUI) taxes, net price, cost and total, and the quantity in retail units; then the
// document's totals. And the valuation of an inventory note's lines at their unit cost
// (CalValoresNI, CalValoresNI_TB) with the note's total (CalTotNI).
//
// Each run reads the lines once (with their item and branch data) and writes one UPDATE per
// line, inside a unit that joins the caller's open one: alone it commits, inside a caller's
// unit it commits nothing, and a failure takes back everything of the run (a savepoint in
// the caller's unit). A failure answers false after telling: a message with progress shown
// (the text left in vmensajeweb while the HTTP server serves a request), otherwise a line
// "Documento No. " + code, prefix and number in the warnings memo or file.
//
// After the totals an "FV" updates its customer's loyalty points (loyalty_points.h). A
// CalValores run with progress that committed its own unit shows the document again on the
// screens open on it (the counter sale, the purchase invoice and the purchase return) when
// the user holds their permission.

#include <QString>

namespace qor::data {
class RecordSource;
}

namespace qor {

// The header values a valuation reads.
struct EncabezadoValorar {
    QString kardexId, codcomp, prefijo, numero;
    double retfte = 0, retiva = 0, retica = 0, retcree = 0;
    QString exportacion;
    QString cliente;  // CLIENTE: whose loyalty points the invoice updates
};
// The values of the current row of a header dataset or query.
EncabezadoValorar encabezadoDe(const data::RecordSource& encabezado);

class LineValues {
public:
    static bool CalValores(const EncabezadoValorar& h, bool progreso);
    static bool CalValoresVta(const EncabezadoValorar& h, bool progreso);
    static bool CalValoresNI(const EncabezadoValorar& h, bool progreso);
    static bool CalValoresNI_TB(const EncabezadoValorar& h, bool progreso);
};

}  // namespace qor
