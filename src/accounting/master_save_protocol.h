#pragma once
// The steps of the save protocol that the master datasets of the accounting data module
// share. A rule calls the step it follows; each step that refuses stops the operation
// silently after its own message.
//
//   ds.afterPost = [](Dataset& d) { aplicarEdicion(d, "Edita Sucursal No. " + codigo); };
//   ds.beforeDelete = [](Dataset&) { confirmarBorrado("Eliminar Sucursal"); };
//   ds.afterDelete = [](Dataset& d) { aplicarBorrado(d, [] { return QString("..."); }); };

#include <QString>
#include <functional>

namespace qor::data {
class Dataset;
}

namespace qor {

// After post of an edited row: the pending change is applied in the dataset's update
// transaction (with what the before-post rule wrote there, when it started it) and that
// transaction is committed. When the row was changed by another workstation meanwhile
// (or any change fails), nothing is kept: "Los datos han sido modificados por otro
// usuario", the dataset shows the database again and the operation stops. Otherwise the
// audit line is written.
void aplicarEdicion(data::Dataset& ds, const QString& lineaLog);

// Before delete: the question (No preselected); any answer but Yes stops.
void confirmarBorrado(const QString& pregunta);

// After delete: the pending deletion is applied. When the database refuses it (another
// table still references the row), the row comes back, the refusal is shown as a warning,
// the dataset is read again and the operation stops.
void aplicarBorrado(data::Dataset& ds, const std::function<QString()>& rechazo);

}  // namespace qor
