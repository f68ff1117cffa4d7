#pragma once
// The last purchase and the last sale of an item in a branch, as its MATERIALSUC row keeps
// them (the posting keeps them current), and their recomputation from the posted purchase
// ("FC") and sales ("FV") invoices of the branch when documents were reversed or deleted:
// the latest document by date, line priority, prefix and number, the additional-cost
// prefix (GPREFIJOAD) left out. A purchase's price includes the additional costs charged
// to it unless GChkNoSumAdUlPreCom is "S"; a line entered in the wholesale unit is priced
// per base unit. A stored movement of the current fiscal year whose document no longer
// holds the item is stale and is cleared; one of an earlier year stays as it is. With
// nothing found and nothing kept, the previous fiscal year's company (GRUTABDCOMPBALCOMP)
// gives its last document or, failing that, what its row of the item kept; an error there
// is passed over.

#include <QDate>
#include <QString>

namespace qor {

struct UltimoMovimiento {
    QString tercero;  // TERID of the supplier or customer, as text; empty: none
    QString nombre;   // its name
    QDate fecha;
    double cantidad = 0;
    double precio = 0;
    double iva = 0;       // purchases only
    double iconsumo = 0;  // purchases only
    QString documento;    // code, prefix and number run together

    double total() const { return precio + iva + iconsumo; }
};

struct EstadisticasArticulo {
    UltimoMovimiento compra;
    UltimoMovimiento venta;
};

class EstadisticasArticulos {
public:
    // What the item's row of the branch holds (all empty when it has none).
    static EstadisticasArticulo leer(int matid, int sucid);
    // Recomputes and stores the last purchase and sale; a lock that outlasts the retries or
    // a database error raises db::DbError, what was stored before it staying stored.
    static void actualizar(int matid, int sucid);
};

}  // namespace qor
