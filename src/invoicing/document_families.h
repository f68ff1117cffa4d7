#pragma once
// The document families of TDatosF declared over the shared rules (document_rules.h): each
// family names its header dataset, its lines and companions, and its texts and events; one
// binding gives every family the same events:
//  - header: the one-shot refusal after an insert, the edit audit line (edit rule), the
//    insert and the save by statement (a refused save keeps the row as typed and runs no
//    event), the "EDIT_" event, the deletion with the number release, the first-scroll focus;
//  - lines: the line limit, the deletion by statement (sales invoice and counter sale) or in
//    the cache, the cached save followed by the totals, the display columns;
//  - companions (payment and concept rows): the cached save followed by the totals.
// What a screen shows again (its lookups, the difference of a payment) goes through the
// owning screen (owning_screen.h); without one nothing happens.

#include <QString>
#include <functional>
#include <vector>

#include "invoicing/document_rules.h"

namespace qor::data {
class Dataset;
}

namespace qor::documentos {

enum class ReglaEdicion {
    Completa,     // one-shot refusal, edit audit line
    SoloRechazo,  // inventory headers: the one-shot refusal; the edit line follows the save
    SinRechazo,   // the sales return: the audit line only
};

struct Familia {
    QString dataset;          // the header dataset: "TVentas"
    QString codcomp;          // "FV"
    QString preguntaBorrar;   // "Eliminar Venta"
    QString logBorrar;        // "Borrar Venta No. " (empty: none)
    bool liberaNumero = false;
    QString avisoBorrado;     // "Ocurrió la siguiente advertencia al eliminar la factura: "
    QString logEditar;        // "Editar Venta No. " (empty: none)
    QString eventoEditar;     // "EDIT_FACVTA" (empty: none)
    ReglaEdicion edicion = ReglaEdicion::Completa;
    bool leeLineasTrasEvento = true;  // the purchase return does not read its lines again
    bool refrescaTrasBorrar = true;   // the sales invoice lets the deleted row leave the dataset
    QString tabla = QStringLiteral("KARDEX");
};

// Every family, in the order of the data module.
const std::vector<Familia>& familias();
// The family of a header dataset, or nullptr.
const Familia* familia(const QString& dataset);

// How the lines and companion rows of a family are deleted and limited.
struct OpcionesLineas {
    bool borradoPorSentencia = false;  // the sales invoice and counter sale
    bool limiteLineas = false;         // the sales invoice and counter sale
    QString preguntaBorrar = QStringLiteral("Eliminar Artículo");
    // The audit line of a deleted line: "Borrar Artículo " + code [+ conSerial + serials]
    // + textoDocumento + prefix + number (empty: none).
    QString textoDocumento;            // " en Venta No. "
    QString conSerial = QStringLiteral(" con lote/Serial ");
    // Payment rows: the question and the document text of "Borrar Forma de Pago " + code +
    // text + prefix + number (empty: no audit line).
    QString preguntaBorrarFP = QStringLiteral("Eliminar Registro");
    QString textoBorrarFP;
    // Concept rows: the question and the audit line, followed by prefix + number.
    QString preguntaBorrarDto = QStringLiteral("Eliminar Registro");
    QString logBorrarDto;
    // The line deletion by statement of the sales invoice and the counter sale:
    // the supervisor's message "Borrar Articulo " + code + textoSupervisor (empty: "Borrar Artículo " + code);
    QString textoSupervisor;
    // an answer "N" of the script of FAC_BORRARART keeps the line (the counter sale deletes it anyway);
    bool eventoDetiene = true;
    // the copy to the deleted lines names the supervisor who authorised (else the login name);
    bool autorizaSupervisor = false;
    // run once the deletion is decided, before its unit (the counter sale's kitchen cancellation);
    std::function<void(data::Dataset& lineas)> alDecidirBorrado;
    // the audit line, read before the line goes (none: lineaBorrado).
    std::function<QString(data::Dataset& encabezado, data::Dataset& lineas)> lineaLogBorrado;
};

// The audit line of a deleted line (see OpcionesLineas).
QString lineaBorrado(const OpcionesLineas& op, const QString& codigo, const QString& seriales, const QString& prefijo,
                     const QString& numero);

// Binds the rules of a family to its datasets: the header (KARDEX, key KARDEXID), its lines
// (DEKARDEX, linked on KARDEXID) and its companions (linked the same way).
void enlazarFamilia(const Familia& f, data::Dataset& encabezado, data::Dataset* lineas,
                    const std::vector<data::Dataset*>& companeros, const OpcionesLineas& opciones);

// The first scroll of a header shown on its screen: the focus to the search box, then to
// the grid, once (gswactivo, which the screens clear).
void trasDesplazarEncabezado(data::Dataset& ds);

// The shared rules, one by one (the bound events call them).
// Before edit of a header: false when the edit is refused (silently).
bool reglaEdicion(const Familia& f, const QString& prefijo, const QString& numero);

// Binds (again) the deletion of a family's lines with these options: a family whose
// deletion differs from its siblings' declares its own after enlazarFamilia.
void enlazarBorradoLineas(data::Dataset& lineas, const OpcionesLineas& opciones);

// The cached save of a line or companion row: every pending change applied; a failed one
// drops them all with the conflict warning. True when everything was stored.
bool guardarEnCache(data::Dataset& ds);

// The values of a header row that are columns of the table: every data field after the key;
// an empty text is stored as NULL (what the insert and the save by statement write).
Valores valoresFila(data::Dataset& ds, const QString& tabla);

}  // namespace qor::documentos
