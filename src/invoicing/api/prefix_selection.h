#pragma once
// The prefix multi-selection dialog of invoicing (TSelecPrefijos, "Prefijos") for the
// screens of other areas: the caller leaves the prefixes to tick in TGlobalC.gexporta
// (codes separated by commas) and reads the answer there once the dialog closes: the ticked
// codes, each followed by a comma, or propios when the user cancelled.

#include <QString>

namespace qor {

void mostrarSelecPrefijos(const QString& propios);

}  // namespace qor
