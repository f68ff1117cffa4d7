#pragma once
// The statements of the item list (TMaterial): the placeholder the screen opens on, the one
// item of a code a sales screen passes, and a search by one of the six search columns.
// One builder makes the three: every MATERIAL column with the current branch's prices,
// location and stock, the group's code and name and the brand's name, under the
// restrictions the settings put (the stock of a set of warehouses, items with stock only,
// finished products only, active items only), prices net of their list's discount, and the
// stock of combo items from their component.
//
// Typed text, codes and warehouse keys travel as parameters; columns, joins and orders come
// from fixed lists. The code search reaches items through indexes on the code, the main
// bar code and the additional bar codes (DEMATBARRA), never by reading every item.
//
//   OpcionesListaArticulos o = opcionesListaArticulos(vmod);
//   aplicarConsultaArticulos(ds, consultaArticulos({.modo = ModoListaArticulos::Busqueda,
//                                                   .columna = ColumnaArticulos::Nombre,
//                                                   .texto = "AGUA"}, o));

#include <QString>
#include <utility>
#include <vector>

#include "platform/db/value.h"

namespace qor::data {
class Dataset;
}

namespace qor {

enum class ColumnaArticulos { Codigo, Nombre, GrupoArticulo, Referencia, Marca, Ubicacion };

struct ColumnaBusquedaArticulos {
    ColumnaArticulos columna;
    QString titulo;  // the item of the search column list
    QString indice;  // the index field names of TMaterial (gindice)
};
// The search columns in list order.
const std::vector<ColumnaBusquedaArticulos>& columnasBusquedaArticulos();

// What the settings and the session put into the item lists.
struct OpcionesListaArticulos {
    int sucursal = 0;
    bool unidadMayor = false;      // the user's default unit is the wholesale unit
    bool precioConDcto = false;    // GPRECONDCTO: prices net of their list's discount
    bool reempCombos = false;      // GREEMPCOMBOS: a combo's stock is its component's
    bool stockPorBodegas = false;  // the stock of a set of warehouses (default or permitted)
    std::vector<int> bodegas;      // their keys; empty: the branch stock after all
    bool soloConExistencia = false;  // a sales picker that shows items with stock only
    bool exisBodPred = false;        // ... measured in the default warehouse too
    bool soloTerminados = false;     // finished products only (PT)
    bool soloActivos = false;        // items active in the branch only
};
// The options of the current session for a list opened from vmod ("F", "FV" or empty).
OpcionesListaArticulos opcionesListaArticulos(const QString& vmod);
// The warehouse keys of the session: the default warehouse (with GEXISBODPRED), then each
// permitted code (GEXISBODPERM "S", GBODPERFV + user) that holds no "@" and names a
// warehouse.
std::vector<int> bodegasListaArticulos();

enum class ModoListaArticulos { Inicial, Codigo, Busqueda };

struct PedidoArticulos {
    ModoListaArticulos modo = ModoListaArticulos::Busqueda;
    ColumnaArticulos columna = ColumnaArticulos::Codigo;
    QString texto;  // the searched text ("*": all), or the code of ModoListaArticulos::Codigo
};

struct ConsultaArticulos {
    QString sql;
    std::vector<std::pair<QString, db::Value>> parametros;
    QString filtro;  // "DESCRIP=AGUA" (searches only)
};
ConsultaArticulos consultaArticulos(const PedidoArticulos& p, const OpcionesListaArticulos& o);

// Reopens the dataset on the statement with its parameters.
void aplicarConsultaArticulos(data::Dataset& ds, const ConsultaArticulos& c);

}  // namespace qor
