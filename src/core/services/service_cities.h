#pragma once
// The cities of the web service: while the user holds a web-services token (gtoken), cities
// of third parties and branches are the codes of the service's list QCiudane instead of the
// keys of CIUDANE. The web login fills both; until it exists the list stays empty and the
// ordinary cities are used.

#include <QString>
#include <optional>

#include "core/session/global_c.h"

namespace qor {

class ServiceCities {
public:
    // The web service's list is in use (TGlobalC.gtoken is not empty).
    static bool modoCiudadesServicio() { return !GlobalC().gtoken.isEmpty(); }
    // The city of the list with that code (exact), if any.
    static std::optional<CiudadServicio> ciudadServicio(const QString& codigo)
    {
        for (const CiudadServicio& c : GlobalC().QCiudane)
            if (c.codigo == codigo) return c;
        return std::nullopt;
    }
};

}  // namespace qor
