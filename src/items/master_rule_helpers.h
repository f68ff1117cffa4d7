#pragma once
// Small pieces the save rules of the inventory data module's masters share: the field list
// of a declaration, whether a code exists, and the key of a code typed in a plain control
// of the owning screen.

#include <QString>
#include <initializer_list>
#include <optional>
#include <vector>

namespace qor::data {
class Dataset;
}

namespace qor {

// The data fields of a declaration, in order.
std::vector<QString> camposDe(std::initializer_list<const char*> nombres);

// True when some row of the table holds the (non-empty) value in the column.
bool existeCodigo(const QString& valor, const QString& tabla, const QString& columna);

// The trimmed text of a control of the owning screen; empty when there is no screen.
QString textoDeControl(const data::Dataset& ds, const QString& control);

// The key of the row of the table whose code is typed in a control of the owning screen:
// nullopt when the control is empty or there is no screen; a code of no row refuses the
// save with aviso (its %1, when it has one, is the code), the focus on the control.
std::optional<QString> llaveDeCodigo(data::Dataset& ds, const QString& control, const QString& tabla,
                                     const QString& columnaCodigo, const QString& llave, const QString& aviso);

// The field receives the key (an integer) or is cleared for nullopt.
void fijarLlave(data::Dataset& ds, const QString& campo, const std::optional<QString>& llave);

// A new row inserted by the insert service (found again by the field after the key), its
// key then left in TGlobalC.gFsPar1 for the user scripts. True when it was stored.
bool insertarConLlaveParaScripts(data::Dataset& ds, const QString& llave);

}  // namespace qor
