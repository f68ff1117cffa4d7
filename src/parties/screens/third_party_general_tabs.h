#pragma once
// The tabs "Datos Generales" and "Datos Adicionales" of the screen of third parties: the
// legal representative, address, city, telephones, photo and signature, zone,
// classification, observations, fiscal responsibilities and roles; the second address and
// zone, e-mails, mobiles and their carriers, neighbourhood, occupation, route, salary,
// dates, the on-line payment account and the city where the third party works. Bound
// controls edit their column of TERCEROS; the plain ones are filled by the record display
// and read by the save by their names.

#include <QString>
#include <functional>
#include <optional>

namespace qor {

class TTerceros;

// Builds the controls of both tabs on the screen and registers their hooks.
void agregarPestanasGenerales(TTerceros& pantalla);

// The file dialog of the photo and signature buttons (title, the file or folder it starts
// in, filter): the chosen path, nullopt when cancelled. Installable (tests).
using ElegirArchivoImagen =
    std::function<std::optional<QString>(const QString& titulo, const QString& inicio, const QString& filtro)>;
ElegirArchivoImagen& elegirArchivoImagen();

}  // namespace qor
