#pragma once
// The health users (USUAHOSP) a new third party's code is looked up among when setting
// GSUGTERXUSUAHOS is "S", installed at start-up by the health area that keeps them. Until
// it is installed no code is found and the screen of third parties proposes nothing.
//
//   buscarUsuarioSalud() = [](const QString& cedula) -> std::optional<UsuarioSalud> { ... };

#include <QString>
#include <functional>
#include <optional>

#include "platform/db/value.h"

namespace qor {

// What the screen of third parties takes from a health user.
struct UsuarioSalud {
    QString tipoDoc;  // TIPODOC: "CC", "NIT", "TI", "CE", "NU" or "PE"
    QString nombre1;
    QString nombre2;
    QString apellido1;  // APELL1
    QString apellido2;  // APELL2
    QString direccion;
    QString telefono;
    QString email;
    db::Value ocupId;       // OCUPACION.OCUPID
    db::Value barrioId;     // BARRIO.BARRIOID
    db::Value clasificaId;  // CLASIFICA.CLASIFICAID
};

// The health user whose CEDULA is the code, if any.
using BuscarUsuarioSalud = std::function<std::optional<UsuarioSalud>(const QString& cedula)>;
BuscarUsuarioSalud& buscarUsuarioSalud();

}  // namespace qor
