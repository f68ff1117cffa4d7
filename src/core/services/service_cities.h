#pragma once
// The cities of the web service: while the user holds a web-services token (gtoken), cities
// of third parties and branches are the codes of the service's list QCiudane instead of the
// keys of CIUDANE, picked through the selection list "Ciudades" (GetCiudades).
//
// The list is downloaded once the token is obtained (GetAllCiudades) from the maker's tables
// service, whose host is the installation's setting GTABLASHOSTAPI. After the first list with
// cities the stored city and municipality references are converted once to the service's
// codes by the conversions of the database administration, installed at start-up
// (setConversionesCiudades); until they are installed nothing is converted and their settings
// (GACTUALIZACIUDADESAPI, GACTUALIZAMUNAPI) stay unset.

#include <QString>
#include <functional>
#include <optional>

#include "core/session/global_c.h"

namespace qor {

// The one-time conversions of the stored city references: each stores "S" in its setting
// when it finishes. An empty one is not run.
struct ConversionesCiudades {
    std::function<void()> actualizarCodCiudadApi;  // keys of CIUDANE → codes of the list
    std::function<void()> actualizarCodMunApi;     // municipality references → codes of the list
};
// Installs the conversions and returns the previous ones.
ConversionesCiudades setConversionesCiudades(ConversionesCiudades c);

class ServiceCities {
public:
    // The installation setting that names the host of the maker's tables service.
    static inline const QString kClaveHostTablas = QStringLiteral("GTABLASHOSTAPI");

    // The web service's list is in use (TGlobalC.gtoken is not empty).
    static bool modoCiudadesServicio() { return !GlobalC().gtoken.isEmpty(); }
    // The city of the list with that code (exact), if any.
    static std::optional<CiudadServicio> ciudadServicio(const QString& codigo)
    {
        for (const CiudadServicio& c : GlobalC().QCiudane)
            if (c.codigo == codigo) return c;
        return std::nullopt;
    }
    // Downloads the list into QCiudane with the token as bearer token, showing how far it
    // went when asked. A request that fails (already told) leaves the list as it was; an
    // answer that is not a JSON array or object shows "JSON no Valido, advertencia: " and
    // the answer, and leaves the list empty. Once a list with cities is loaded, the pending
    // conversions run.
    static void GetAllCiudades(const QString& token, bool progreso);
    // The selection list "Ciudades" over QCiudane, columns "Código", "Ciudad",
    // "Departamento" and "Pais"; the chosen city's code arrives in gexporta (the picker
    // protocol).
    static void GetCiudades();
};

}  // namespace qor
