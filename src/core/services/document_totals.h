#pragma once
// The totals of a document recomputed on request of a user script. The calculations
// belong to the invoicing services, which register themselves here when they exist.

#include <QString>
#include <memory>

namespace qor {

// What the invoicing services offer for the recomputation of a document's totals.
class DocumentTotalsService {
public:
    virtual ~DocumentTotalsService() = default;
    virtual void CalcularTotKdx(const QString& kardexId, const QString& codcomp, double ret1, double ret2,
                                double ret3, double ret4) = 0;
    virtual void CalcularTotDKdx(const QString& kardexId, double factor) = 0;
    virtual void CalcularTotDKdxFP(const QString& kardexId) = 0;
};

void setDocumentTotalsService(std::shared_ptr<DocumentTotalsService> service);
// The invoicing services are installed.
bool documentTotalsAvailable();

class DocumentTotals {
public:
    // Each forwards to the invoicing services; without them, the call fails with a clear
    // message instead of doing nothing.
    static void CalcularTotKdx(const QString& kardexId, const QString& codcomp, double ret1, double ret2, double ret3,
                               double ret4);
    static void CalcularTotDKdx(const QString& kardexId);
    // The lines valued at the document's conversion factor.
    static void CalcularTotDKdx(const QString& kardexId, double factor);
    static void CalcularTotDKdxFP(const QString& kardexId);
};

}  // namespace qor
