#pragma once
// The sales invoice's datasets of TDatosF (TVentas over KARDEX, TDVentas over its lines,
// TDVentasFP and TDVentasDto over its payment and withholding rows), which no screen opens
// (the sales invoice screen keeps its own direct-query datasets); on top of their family's
// shared rules (document_families.h):
//  - a new invoice's and a new line's defaults;
//  - the header and line snapshots of an edit, which the header save rules compare;
//  - after a header save: the exchange factor's change (warned, logged, the lines revalued at
//    it), the walk-in customer's and the transport dialogs, the screen's refreshes;
//  - a line's deletion, which the answer "N" of the script of FAC_BORRARART stops before
//    anything starts;
//  - the payment and withholding rows handed to the rules installed for them (sales_seams.h).

#include <QHash>
#include <QString>

#include "platform/db/value.h"

namespace qor {

class TDatosF;

namespace ventas {

struct EstadoVentas {
    // The header when its edit began, by column (FECHA, FACTORCONV, CLIENTE, ...).
    QHash<QString, db::Value> encabezado;
    // The line when its edit began.
    QString gunidadV, gcodVen, gdesdet, gcantdet;
};
EstadoVentas& estadoVentas();

void enlazarVentas(TDatosF& m);

}  // namespace ventas
}  // namespace qor
