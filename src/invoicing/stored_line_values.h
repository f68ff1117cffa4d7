#pragma once
// The stored values of the lines of a sales invoice recomputed from their stored columns and
// the item's taxes (optionally at a new exchange factor), and its payment rows brought into
// line with its net. Neither recomputes the header's totals: the caller runs them after.
// Each call is one unit of work (joining the caller's open one); a statement still locked
// after its retries raises to the caller and nothing of the call is kept.

#include <QString>

namespace qor {

class StoredLineValues {
public:
    static void CalcularTotDKdx(const QString& kardexId, double factor);
    static void CalcularTotDKdxFP(const QString& kardexId);
    // The digits after the decimal point of the value's shortest text (2.125: 3; 7: 0).
    static int ContarDecimales(double valor);
};

}  // namespace qor
