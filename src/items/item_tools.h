#pragma once
// The tools of the item screen's pop-up menu that work on the database themselves: the
// recalculation of an item's stock and costs, the change of its wholesale factor, one item
// per size and colour, and the check that guards the combo screens.

#include <QString>

namespace qor {

class HerramientasArticulo {
public:
    // "Actualizar Inventario/Costos": the item's recalculation from the first day of the
    // fiscal year in the current branch, committed when it succeeded; logged.
    static void recalcular(int matid);
    // "Cambiar Factor Unidad Mayor": the new FACTOR (a number above 0, else "Valor de
    // Factor no Valido"), the CANMAT of the item's wholesale lines (CANLISTA x factor) in
    // every branch and the recalculation of every branch holding such lines form one
    // transaction: a warning or an error rolls all of it back. The audit text follows the
    // commit only. True when the factor changed.
    static bool cambiarFactor(int matid, const QString& nuevo);
    // "Crear Tallas y Colores": for every size and every colour that exists, the item
    // "CODE size colour" named "NAME size COLOURNAME" with the item's classification and its
    // row of the current branch, each variant in one transaction. Failures are lines of the
    // warnings file ("Articulo X ya existe!!!." for a duplicate, "Articulo X no se pudo
    // crear." otherwise). True when no warning was written.
    static bool crearTallasColores(int matid, const QString& tallas, const QString& colores);
    // "Copiar Articulo como...": a new item with the code and name given and the item's
    // classification, its rows of every branch (stock and cost 0) and its combo, in one
    // transaction. An empty code or name, or a code in use ("Ya Existe un Articulo con este
    // Código"), is refused. True when copied.
    static bool copiarArticulo(int matid, const QString& codigo, const QString& nombre);
    // The combo screens may open for the item: always, or with COMBOSERVI "S" only for an
    // item of a service group ("00"), else "No puede crear Combos en este Articulo!!!".
    static bool combosPermitidos(int matid);

    static const QString kSinRecalculo;  // the message while no recalculation is installed
};

}  // namespace qor
