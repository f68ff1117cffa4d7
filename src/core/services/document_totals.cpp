#include "core/services/document_totals.h"

#include <stdexcept>

namespace qor {

namespace {
std::shared_ptr<DocumentTotalsService>& current()
{
    static std::shared_ptr<DocumentTotalsService> s;
    return s;
}

DocumentTotalsService& service()
{
    if (!current())
        throw std::runtime_error("El cálculo de totales de documentos de facturación no está disponible");
    return *current();
}
}  // namespace

void setDocumentTotalsService(std::shared_ptr<DocumentTotalsService> s)
{
    current() = std::move(s);
}

bool documentTotalsAvailable()
{
    return bool(current());
}

void DocumentTotals::CalcularTotKdx(const QString& kardexId, const QString& codcomp, double ret1, double ret2,
                                    double ret3, double ret4)
{
    service().CalcularTotKdx(kardexId, codcomp, ret1, ret2, ret3, ret4);
}

void DocumentTotals::CalcularTotDKdx(const QString& kardexId)
{
    service().CalcularTotDKdx(kardexId, 1.0);
}

void DocumentTotals::CalcularTotDKdx(const QString& kardexId, double factor)
{
    service().CalcularTotDKdx(kardexId, factor);
}

void DocumentTotals::CalcularTotDKdxFP(const QString& kardexId)
{
    service().CalcularTotDKdxFP(kardexId);
}

}  // namespace qor
