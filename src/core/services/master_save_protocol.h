#pragma once
// The steps of the save protocol that the master datasets of the data modules (accounting,
// items) share. A rule calls the step it follows; each step that refuses stops the
// operation silently after its own message.
//
//   ds.beforePost = [](Dataset& d) {
//       if (vacio(d, "NRO")) rechazarCampo(d, "Debe asignar un Código al Centro de Costo", "EdCampo1");
//       if (d.state() == DatasetState::Insert) {
//           if (insertarNuevo(d, 1)) auditar("Insertar Centro de Costo No. " + codigo);
//           data::silentAbort();
//       }
//   };
//   ds.afterPost = [](Dataset& d) { aplicarEdicion(d, "Edita Sucursal No. " + codigo); };
//   ds.beforeDelete = [](Dataset&) { confirmarBorrado("Eliminar Sucursal"); };
//   ds.afterDelete = [](Dataset& d) { aplicarBorrado(d, [] { return QString("..."); }); };

#include <QString>
#include <functional>
#include <initializer_list>

#include "platform/data/dataset.h"
#include "platform/ui/dialog_service.h"

namespace qor {

// The fields of a master dataset: its data fields in this order (the key first, then the
// columns the insert service finds the new row by), then its calculated fields.
struct CampoCalculado {
    const char* nombre;
    data::FieldType tipo;
    int largo;
};
void declararCampos(data::Dataset& ds, std::initializer_list<const char*> datos,
                    std::initializer_list<CampoCalculado> calculados = {});

// The rules of a master dataset, each bound to its event when given.
struct Reglas {
    data::Dataset::Event alCrear;          // onNewRecord
    data::Dataset::Event antesDeEditar;    // beforeEdit
    data::Dataset::Event antesDeGrabar;    // beforePost
    data::Dataset::Event trasGrabar;       // afterPost
    data::Dataset::Event antesDeCancelar;  // beforeCancel
    data::Dataset::Event antesDeBorrar;    // beforeDelete
    data::Dataset::Event trasBorrar;       // afterDelete
    data::Dataset::Event calcular;         // onCalcFields
};
void enlazarReglas(data::Dataset& ds, const Reglas& reglas);

// The text shown when a system row ("00") is to be recoded, edited or deleted.
inline const QString kRegistroSistema = QStringLiteral("Registro de Sistema. No se puede Editar ni Borrar");
// The code of the system rows of the dimensions of the books.
bool esRegistroSistema(const QString& codigo);

// The trimmed text of a field of the current row, and whether it is empty.
QString textoDe(data::Dataset& ds, const QString& campo);
bool vacio(data::Dataset& ds, const QString& campo);

// An audit line of a master's save.
void auditar(const QString& linea);

// A failed check: the message (a warning unless told), the focus on the owning screen's
// control (none when empty) and the silent stop; the row stays as it was being edited.
[[noreturn]] void rechazarCampo(const data::Dataset& ds, const QString& mensaje, const QString& control,
                                ui::MessageKind tipo = ui::MessageKind::Warning);

// Before post of a new row: the row is written by the insert service with the owning
// screen's navigator, the dataset then shows it. True when it was written (a refusal was
// shown by the service).
bool insertarNuevo(data::Dataset& ds, int numCampos);

// The last step of before post: a new row is written by the insert service (then, once
// it is written, the audit line when given and alInsertar) and the dataset's own post
// stops; an edited row goes on, to be applied after post.
void grabarNueva(data::Dataset& ds, int numCampos, const QString& lineaLog,
                 const std::function<void()>& alInsertar = {});

// The system row ("00"): its code does not change (before post) and it is not deleted
// (before delete); refused with kRegistroSistema.
void protegerCodigoSistema(data::Dataset& ds, const QString& campo);
void protegerBorradoSistema(data::Dataset& ds, const QString& campo);

// Before edit of the one-shot variant: when the flag of a detail's insert is up it is
// lowered and the edit is refused once, without a message.
void rechazarEdicionUnaVez();

// After post of an edited row: the pending change is applied in the dataset's update
// transaction (with what the before-post rule wrote there, when it started it) and that
// transaction is committed. When the row was changed by another workstation meanwhile
// (or any change fails), nothing is kept: "Los datos han sido modificados por otro
// usuario", the dataset shows the database again and the operation stops. Otherwise the
// audit line is written (none when empty). A screen with its own wording of the conflict
// passes it with its kind.
void aplicarEdicion(data::Dataset& ds, const QString& lineaLog,
                    const QString& conflicto = QStringLiteral("Los datos han sido modificados por otro usuario"),
                    ui::MessageKind tipo = ui::MessageKind::Plain);
// The soft variant: a failed change is dropped with its notice, without reloading or
// stopping; a stored one writes the audit line. True when it was stored.
bool aplicarEdicionSuave(data::Dataset& ds, const QString& lineaLog);

// Applies the pending changes in the dataset's update transaction: committed when every
// change was stored; when one failed, rolled back (with what the rule wrote there) and the
// changes dropped. True when stored.
bool aplicarEnTransaccion(data::Dataset& ds);

// Before delete: the question (No preselected unless told); any answer but Yes stops.
void confirmarBorrado(const QString& pregunta, bool siPredeterminado = false);

// After delete: the pending deletion is applied, in the dataset's update transaction
// together with what the before-delete rule wrote there when it started it. When the
// database refuses it (another table still references the row), nothing of it is kept:
// the row comes back, the refusal is shown (a warning unless told), the dataset is read
// again and the operation stops.
void aplicarBorrado(data::Dataset& ds, const std::function<QString()>& rechazo,
                    ui::MessageKind tipo = ui::MessageKind::Warning);
// The soft variant: a refused deletion comes back and the dataset is read again, without
// a message and without stopping. True when the row was deleted.
bool aplicarBorradoSuave(data::Dataset& ds);

}  // namespace qor
