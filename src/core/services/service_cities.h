#pragma once
// The cities of the web service: while the user holds a web-services token (gtoken), cities
// of third parties and branches are the codes of the service's list QCiudane instead of the
// keys of CIUDANE, picked through the selection list "Ciudades" (GetCiudades).
//
// Not complete in this version: the list comes from the maker's tables service with the
// third-party catalogues, which are not built yet. Its source is an installable provider
// (setProveedorCiudadesServicio) whose default gives no cities, so until the download
// exists the list stays empty and the picker shows no rows.

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "core/session/global_c.h"

namespace qor {

// Where the web service's city list comes from.
class ProveedorCiudadesServicio {
public:
    virtual ~ProveedorCiudadesServicio() = default;
    virtual std::vector<CiudadServicio> GetAllCiudades() = 0;
};

// INCOMPLETE: the download of the list is not built; no cities.
class SinCiudadesServicio : public ProveedorCiudadesServicio {
public:
    std::vector<CiudadServicio> GetAllCiudades() override { return {}; }
};

// Installs the provider (null: the default) and returns the previous one.
std::shared_ptr<ProveedorCiudadesServicio> setProveedorCiudadesServicio(std::shared_ptr<ProveedorCiudadesServicio> p);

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
    // The selection list "Ciudades" over QCiudane (read once from the provider when it is
    // still empty), columns "Código", "Ciudad", "Departamento" and "Pais"; the chosen
    // city's code arrives in gexporta (the picker protocol).
    static void GetCiudades();
};

}  // namespace qor
