#include "invoicing/api/loyalty_points.h"

#include <utility>

namespace qor {

namespace {

// No points service is installed yet: the invoice earns no points.
class SinPuntos : public PuntosFidelidad {
public:
    void ActPuntos(db::Transaction&, const QString&) override {}
};

std::shared_ptr<PuntosFidelidad>& instalado()
{
    static std::shared_ptr<PuntosFidelidad> s = std::make_shared<SinPuntos>();
    return s;
}

}  // namespace

PuntosFidelidad& puntosFidelidad()
{
    return *instalado();
}

std::shared_ptr<PuntosFidelidad> setPuntosFidelidad(std::shared_ptr<PuntosFidelidad> servicio)
{
    if (!servicio) servicio = std::make_shared<SinPuntos>();
    return std::exchange(instalado(), std::move(servicio));
}

}  // namespace qor
