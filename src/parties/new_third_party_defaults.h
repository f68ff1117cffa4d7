#pragma once
// What the screen of third parties shows in a new third party's coded fields: city and
// classification "00", and the user's zone (setting GZONA + user, else the zone with
// ZONAID 1), each with its name.

#include <QString>

namespace qor {

struct CodigoConNombre {
    QString codigo;
    QString nombre;
};

struct ValoresNuevoTercero {
    CodigoConNombre ciudad;
    CodigoConNombre clasificacion;
    CodigoConNombre zona;
};

ValoresNuevoTercero valoresNuevoTercero();

}  // namespace qor
