#pragma once
// The datasets of the outgoing remission (TDatosF.TRemSalida, TDRemSalida), the sales order
// (TPedVentas, TDPedVentas) and the sales quotation (TCotizacion, TDCotizacion) beyond the
// rules every document family shares:
//  - the remission and the sales order hand their events to the sales document rules
//    (api/remission_order_rules.h); the remission header keeps its own new values and, in
//    the bonded-warehouse mode, shows the exit-pass dialog after a save;
//  - the quotation header is checked, inserted and logged here: a new one is written with
//    its price list (KARDEXSELF.LISTPRECID) and its series in one unit; an edited one writes
//    its price list and header together, then its change lines;
//  - the new lines of orders and quotations get their values; a saved quotation line is
//    logged, the totals recomputed and the event "EDIT_DEFACCOT" run.
//
// The screens own the datasets: the rules read their boxes ("EdCodPrefijo", "EdNitTer",
// "EdNitTer2", "EdBanco", "Edpresupuesto") and state ("gfilper"), focus them and run their
// refreshes ("Act_MCotizacionLookup", "NuevoDocumento").

#include <QString>
#include <functional>

#include "platform/db/value.h"

namespace qor::data {
class Dataset;
}

namespace qor {

class TDatosF;

// Bound when the data module is created, after the shared rules of the families.
void enlazarRemisionesPedidosCotizaciones(TDatosF& d);

// The exit-pass dialog of a remission in the bonded-warehouse mode ("Datos Pase de
// Salida"), shown after the remission is saved; the remissions area installs it (nothing
// until then).
std::function<void(const db::Value& kardexid)>& paseDeSalidaRemision();

void TRemSalidaNewRecord(data::Dataset& ds);
void TCotizacionNewRecord(data::Dataset& ds);
void TCotizacionBeforePost(data::Dataset& ds);
void TDCotizacionAfterPost(data::Dataset& ds);

}  // namespace qor
