#pragma once
// The save rules of one item line of a sales return ("DV"), as services over values: the boxes
// of the sales return screen (EntradasLineaDevolucion), the line row and the return's header
// row. Every check runs before anything is written, so a refused line leaves nothing:
// item (existing, active in the branch), warehouse (of no branch or of the current one),
// larger unit, price (negative only with GFACT_SERVPUB), quantity (negative only for items of
// "00" groups), VAT rate, and the serials, batch or size and colour of a tracked item; then
// the base adjustment, consumption tax and foreign price of the line.
// A new line is stored by the rule with its key from the insert, its serial or batch
// companion, its combo components and the return's totals in one unit; an edited line gets its
// companion rewritten (an untracked line's serials emptied and batch expiry cleared) and is
// then saved by the dataset. Serial texts are bound values, whatever their length.

#include <QDate>
#include <QString>
#include <optional>

namespace qor {
class PantallaDuena;
}
namespace qor::data {
class Dataset;
}

namespace qor::ventas {

// The line boxes of the sales return screen the rules read.
struct EntradasLineaDevolucion {
    QString articulo;     // EdArticulo: the item's code
    QString bodega;       // EdBodega: the warehouse's code
    QString porcIva;      // edPorcIva: the VAT percentage as typed in its mask
    QString tasaConvDet;  // EdTasaConvDet: the unit price in foreign currency
};
EntradasLineaDevolucion entradasLineaDevolucion(const PantallaDuena* p);
// Without a screen, the boxes as the line row fills them (the codes of its ids).
EntradasLineaDevolucion entradasLineaDevolucionDeFila(data::Dataset& ds);

// What the checks hand to the storing of the line.
struct LineaDevolucion {
    qint64 matid = 0, bodid = 0;
    QString codigo;               // the item's code
    QString seriales;             // serials or batch number (empty: untracked)
    std::optional<QDate> vence;   // the batch's expiry
    bool unidadAuxiliar = false;  // the item is also counted in an auxiliary unit
};

// Runs the checks of the line (see above) and completes the row (MATID, BODID, TALLACOLOR,
// DAJUSTEBASE, DVRINC, PRECIOTASA). A refusal warns, puts the focus on its box and ends with
// the silent abort.
LineaDevolucion validarLineaDevolucion(data::Dataset& linea, const EntradasLineaDevolucion& in);

// The before-post rule of a sales return's line dataset, for the return the header row
// stands on (see above).
void antesDeGrabarLineaDevolucion(data::Dataset& linea, data::Dataset& encabezado);

}  // namespace qor::ventas
