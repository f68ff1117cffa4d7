#pragma once
// The save pattern of the catalogue datasets of the inventory data module, declared once
// per dataset: its table, key, noun, checks, audit texts, system row and the variant it
// follows. The steps are the save protocol's (core/services/master_save_protocol.h):
//
//  - before post: the checks; a new row is written by the insert service and the dataset's
//    own post stops (the insert text once it is stored); an edited row goes on;
//  - after post (edits only): the change is applied, or the whole row written; the edit
//    text once it is stored;
//  - before delete: the system row, the question (No preselected);
//  - after delete: the deletion is applied; the delete text only once the database took it.
//
//   declararGuardado(d.TColor, {.tabla = "COLOR", .llave = "COLORID", .campoCodigo = "CODCOLOR",
//                               .sustantivo = "Color", .confirmacion = "Eliminar Color ?",
//                               .comprobar = &comprobarColor,
//                               .textos = {.insertar = "Insertar Color  No. ", ...},
//                               .alFallar = AlFallarGuardado::Refrescar});

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace qor::data {
class Dataset;
}

namespace qor {

// How a change the database refuses (or that another workstation changed or deleted
// meanwhile) is answered.
enum class AlFallarGuardado {
    // An edit: the change is dropped, the warning "Posiblemente otro usuario está editando
    // este registro. Si no es así pulse el botón refrescar antes de editarlo", nothing
    // reloaded. A deletion: the row comes back, the same text in a plain message, reloaded.
    Aviso,
    // As Aviso, with the failed deletion's text in a warning dialog.
    AvisoAlBorrar,
    // An edit: "Los datos han sido modificados por otro usuario", reloaded, stopped. A
    // deletion: the noun followed by " No se puede Eliminar!!!" as a warning, reloaded.
    Refrescar,
};

// The audit texts, each followed by the row's identity; an empty one is not written.
struct TextosGuardado {
    QString insertar;    // a new row stored
    QString editar;      // an edited row stored
    QString borrar;      // a row deleted
    QString alEditar;    // edit marker: an edit begins
    QString alCancelar;  // edit marker: an edit (not an insert) is given up
};

// The system rows, by default the one whose code is "00".
struct FilaDeSistema {
    QString alBorrar;  // information that refuses its deletion; empty: it may be deleted
    QString alEditar;  // information that refuses its edit; empty: it may be edited
    bool codigoFijo = false;  // its code does not change
    QStringList codigos = {QStringLiteral("00")};  // the codes of the system rows, trimmed
};

struct DeclaracionGuardado {
    QString tabla;
    QString llave;        // the key column, filled by the database ("A;B": the columns a direct delete finds the row by)
    QString campoCodigo;  // the code column
    QString sustantivo;   // "Bodega", "Color"
    QString confirmacion;  // the delete question; empty: deleted without asking
    std::vector<QString> campos;  // the data fields in order (the key first); none: the statement's
    // The checks, in order: a failed one refuses the save (rechazarCampo).
    std::function<void(data::Dataset&)> comprobar;
    // What follows the audit texts (default: the trimmed code); the insertion's, the
    // edit's and the deletion's own, when given, follow theirs.
    std::function<QString(data::Dataset&)> identidad;
    std::function<QString(data::Dataset&)> identidadAlInsertar;
    std::function<QString(data::Dataset&)> identidadAlEditar;
    std::function<QString(data::Dataset&)> identidadAlBorrar;
    // The insertion of a new row, true when it was stored (default: the insert service with
    // the owning screen's navigator, the row found again by the first column after the key).
    std::function<bool(data::Dataset&)> insertar;
    TextosGuardado textos;
    FilaDeSistema sistema;
    AlFallarGuardado alFallar = AlFallarGuardado::Aviso;
    // Whole-row save: an edited row is written by one UPDATE of every column (Grabar)
    // instead of applying the dataset's change.
    bool filaEntera = false;
    // Direct delete: the row is deleted by its own statement in the write transaction, not
    // by the dataset. The text that precedes the database's refusal
    // ("Ocurrió la siguiente advertencia al eliminar la Actividad Comercial: "); empty: the
    // dataset deletes.
    QString borradoDirecto;
    // An edit that begins raises TGlobalC.ginslog.
    bool marcaEdicion = false;
    // The owning screen's refresh run after a new row is stored ("Actualizalockup").
    QString refrescoAlInsertar;
    // Run with the row on the dataset after a new row is stored and after an edited row
    // was applied or refused (a user-script event that completes the row).
    std::function<void(data::Dataset&)> trasGuardar;
};

// Declares the dataset's fields (when given) and binds the steps to its events.
void declararGuardado(data::Dataset& ds, DeclaracionGuardado declaracion);

}  // namespace qor
