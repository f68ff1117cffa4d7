#pragma once
// The counter sale's datasets of TDatosF (TVtaRapida over KARDEX, TDVtaRapida over its
// DEKARDEX lines), on top of the shared rules of their family (document_families.h):
//  - a new sale's defaults (prefix, area and centre of the user, payment mode, seller box);
//  - the header checks, run over the boxes of the counter-sale screen (EntradasVtaRapida)
//    and the row: posted, prefix rights, number, fiscal year, the parties and their roles,
//    the table or service already open, overdue receivables, credit rights, bank, centre,
//    area, due date and diners;
//  - the insertion of a new sale in one unit (header, kitchen order number, series), the
//    dataset read again only once it is stored, and the walk-in customer's dialog;
//  - an edit's kitchen order number, series after a prefix change, the lines moved to a new
//    seller and the header, in one unit; its change lines in the audit log;
//  - a line's defaults, its edit line and snapshot, its save (totals, pole display, change
//    lines, "EDIT_DEFACVTA") and its deletion, which a script's answer does not stop.

#include <QString>

#include "platform/db/value.h"

namespace qor {

class TDatosF;
class PantallaDuena;

namespace ventas {

// The boxes of the counter-sale screen the header rules read.
struct EntradasVtaRapida {
    QString facturar;     // EdFacturar: NIT of the party billed
    QString despachar;    // EdNitTer: NIT of the party served (the table, the position)
    QString vendedor;     // EdNitTer2: NIT of the seller
    QString prefijo;      // DBCodPrefijo
    QString comanda;      // Edcomanda: the kitchen order number
    QString centro;       // EdCentro: the cost centre's number
    QString area;         // EdArea: the area's code
    QString mesa;         // vmesa: the table the header had when the cashier began changing it
    QString filtro;       // gfilper: the screen's browse condition
    bool rejillaVisible = false;  // the browse grid DBGdDatos is shown
};
EntradasVtaRapida entradasVtaRapida(const PantallaDuena* p);

// What the counter-sale rules keep between events.
struct EstadoVtaRapida {
    QString vcomand;           // "E": the kitchen order is printed again after the save
    bool gcamcliente = false;  // the billed party changed in the last header save
    double gLeePeso = 0;       // the weight read from the scale
    // The header when its edit began (CODPREFIJO, NUMERO, DESPACHAR_A, VENDEDOR, CLIENTE,
    // FORMAPAGO, FECHA, CANTCLIENTES, PLAZODIAS, FECVENCE, OBSERV, CENID).
    struct {
        db::Value prefijo, numero, despachar, vendedor, cliente, formapago, fecha, clientes, plazo, vence, observ,
            cenid;
    } encabezado;
    // The line when its edit began.
    QString gunidadVR, gcodVtaR, gcodart, gdesdet, gcantdet, gpreciovtadet, gprecionetodet;
};
EstadoVtaRapida& estadoVtaRapida();

// Binds the counter sale's rules to the module's datasets (after the family's).
void enlazarVtaRapida(TDatosF& m);

}  // namespace ventas
}  // namespace qor
