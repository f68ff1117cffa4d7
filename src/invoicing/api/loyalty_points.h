#pragma once
// The loyalty points a sales invoice earns its customer (TGlobalF.ActPuntos). The line value
// calculation reaches it once the lines and the totals are written, in the same unit, when
// points are kept (GMANEJAPUNTOS), the document is an "FV" and the global points factor
// (GFACTGLOPUN) is above 0; with GSOLOGANAPUN only for a customer with a points card.
//
// The points service installs itself here (setPuntosFidelidad); tests install a stand-in.

#include <QString>
#include <memory>

namespace qor::db {
class Transaction;
}

namespace qor {

class PuntosFidelidad {
public:
    virtual ~PuntosFidelidad() = default;
    // Updates the points of the customer of the invoice kardexId, inside tr.
    virtual void ActPuntos(db::Transaction& tr, const QString& kardexId) = 0;
};

// The service installed, or the default: it does nothing, since no points service is
// installed yet, so an invoice valued without one earns no points.
PuntosFidelidad& puntosFidelidad();
// Installs the service (null: the default) and returns the previous one.
std::shared_ptr<PuntosFidelidad> setPuntosFidelidad(std::shared_ptr<PuntosFidelidad> servicio);

}  // namespace qor
