#pragma once
// The totals of one document (KARDEX) from its lines (DEKARDEX), payment rows (DEKARDEXFP)
// and concept rows (DEKARDEXDTO): base, taxes and their adjustments, withholdings with the
// customer's thresholds, the net adjustment, the cash and credit split and the columns each
// document code keeps. The one place where a document's totals are made; every caller
// (the datasets of TDatosF, TGlobalC.CalcularTotKdx, the scripts, the postings) reaches it
// through the document totals service (core/services/document_totals.h), which
// installTotalesKardex() fills.
//
// The amounts are aggregated by the database (one read of the header, one of the lines, one
// of the payment and concept rows) and stored with one UPDATE. The run joins the caller's
// unit of work and commits only a unit of its own. A posted document is left as it is.

#include <QString>

namespace qor::db {
class Transaction;
}

namespace qor {

class KardexTotals {
public:
    // kardexId, the document code and the header's withholding percentages RETFTE, RETIVA,
    // RETICA (per thousand) and RETCREE. An UPDATE still locked after its retries raises a
    // DbError (a lock conflict) to the caller; so does any error of a read.
    static void CalcularTotKdx(const QString& kardexId, const QString& codcomp, double retfte, double retiva,
                               double retica, double retcree);
    // The same inside the given transaction (a service of invoicing that already holds its unit).
    static void CalcularTotKdx(db::Transaction& tr, const QString& kardexId, const QString& codcomp, double retfte,
                               double retiva, double retica, double retcree);
};

// Installs the invoicing implementation behind the document totals service.
void installTotalesKardex();

}  // namespace qor
