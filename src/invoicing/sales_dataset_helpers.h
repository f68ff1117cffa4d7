#pragma once
// What the datasets of the sales documents that are not invoices (returns, remissions,
// orders, quotations) and their satellites (commissions, certificates, recurring items)
// share: the text typed in the owning screen's box, the rate of a foreign-currency payment
// form on a day, a detail reopened on its header after an insert by statement, the totals
// of the header followed by its reading, and the cached save with its conflict warning.

#include <QDate>
#include <QString>
#include <optional>

#include "platform/db/value.h"

namespace qor::data {
class Dataset;
}

namespace qor::ventas {

// The warning of a cached save another workstation got to first.
extern const QString kConflictoEdicion;

// The trimmed text of the owning screen's box, or without a screen the row's own field
// (empty campo: empty).
QString tecleado(data::Dataset& ds, const QString& control, const QString& campo = {});

// A detail dataset read again on its header's current row (after an insert by statement
// left it on the new row alone).
void reabrirDetalle(data::Dataset& detalle, data::Dataset& encabezado, const QString& tabla);

// The header's totals recomputed with its own retentions and the header read again on the
// same row.
void totalesYRelectura(data::Dataset& encabezado);

// The cached save of a row: applied, or dropped with the conflict warning and the owning
// screen's navigator cancelled. True when it was stored.
bool guardarFila(data::Dataset& ds);

// A row deleted by statement after the question, in one unit (the table and its key column
// are the dataset's update table and field 0): then the audit line; a refusal of the
// database cancels the pending changes and shows aviso + its text. Either way, after a Yes
// the navigator refreshes the rows; the focus goes back to the screen and the dataset's own
// delete stops.
[[noreturn]] void borrarPorSentencia(data::Dataset& ds, const QString& pregunta, const QString& tabla,
                                     const QString& lineaLog, const QString& aviso);

// The owning screen's refresh of that name, when there is a screen.
void refrescar(data::Dataset& ds, const QString& rutina);

}  // namespace qor::ventas
