#pragma once
// The cities of the web service: while the user holds a web-services token (gtoken), cities
// of third parties and branches are the codes of the service's list QCiudane instead of the
// keys of CIUDANE. The web login fills both; until it exists the list stays empty and the
// ordinary cities are used.

#include <QString>
#include <optional>
#include <vector>

#include "core/services/global_state.h"

namespace qor {

struct CiudadServicio {
    QString codigo;        // CODCIUDAD
    QString nombre;        // NOMCIUDAD
    QString pais;          // NOMPAIS
    QString departamento;  // NOMDEP
};

class ServiceCities : public virtual GlobalCState {
public:
    QString gtoken;  // the user's web-services token; not empty: service city mode
    std::vector<CiudadServicio> QCiudane;

    bool modoCiudadesServicio() const { return !gtoken.isEmpty(); }
    // The city of the list with that code (exact), if any.
    std::optional<CiudadServicio> ciudadServicio(const QString& codigo) const
    {
        for (const CiudadServicio& c : QCiudane)
            if (c.codigo == codigo) return c;
        return std::nullopt;
    }
};

}  // namespace qor
