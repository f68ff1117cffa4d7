#pragma once
// Two small datasets attached to sales documents:
//  - TDatosF.TKardexCom, the commissions of one document (KARDEXCOM): one row per commission
//    type with its percentage (0 to 100), base and value. The commission screen opens it for
//    the document its opener hands over; whether the document is posted is read from the
//    database at each insert, edit, save and deletion, so a document posted meanwhile is
//    refused at once.
//  - TDatosF.TDekardexCP, the supplier certificates covering one line of an export sale
//    (DEKARDEXCP): the quantity covered, in the line's unit, fits what the certificate's
//    purchase still has and what the line sold (unless NOCONTROLCPCI is "S"); an edited
//    row's own former quantity is left out of both sums. A deletion runs in one unit.
//
// The screens own the datasets: the rules read their boxes ("EdTipoComision",
// "DBPorcComi", "DBVrBase", "DBVrCom"; "EdCodigoCP"), focus them ("EdBuscar" after a
// refusal on a posted document) and run their refreshes ("Actualizalookup").

#include <QString>

#include "platform/db/value.h"

namespace qor::data {
class Dataset;
}

namespace qor {

class TDatosF;

// The document whose commissions the screen edits.
struct DocumentoComision {
    db::Value kardexid;
    QString prefijo;
    QString numero;
    double vrbase = 0;
};

void enlazarComisionesYCertificados(TDatosF& d);

// Opens the commissions of the document, on their first row.
void abrirComisiones(const DocumentoComision& documento);
// Opens the certificates of one sales line (DEKARDEXID).
void abrirCertificados(const db::Value& dekardexid);

void TKardexComBeforePost(data::Dataset& ds);
void TDekardexCPBeforePost(data::Dataset& ds);
void TDekardexCPBeforeDelete(data::Dataset& ds);

}  // namespace qor
