#pragma once
// The cities of a third party's fields: a typed code found in CIUDANE or, in portal mode,
// in the web service's list; and the city of the company's own third party (setting
// GNITTEREMP), which a new third party is proposed and a blank or general city takes.

#include <QString>
#include <optional>

#include "platform/db/value.h"

namespace qor {

// A city of the screen: its code as the record keeps it (the key of CIUDANE, or the code
// of the web service's list), its code as shown, its name and department.
struct CiudadTercero {
    db::Value llave;
    QString codigo;
    QString nombre;
    QString departamento;
};

class ThirdPartyCities {
public:
    // The city of the web service's list with that code.
    static std::optional<CiudadTercero> delServicio(const QString& codigo);
    // The first row of CIUDANE whose column holds the value.
    static std::optional<CiudadTercero> deTabla(const QString& columna, const db::Value& valor);
    // A code typed in a city field, by the mode.
    static std::optional<CiudadTercero> deCodigo(bool portal, const QString& codigo);
    // The company's city: in portal mode its third party's CODCIUDADAPI (named from the
    // list when the list has it), otherwise its CIUDANEID; none without the setting or a city.
    static std::optional<CiudadTercero> deLaEmpresa(bool portal);
};

}  // namespace qor
