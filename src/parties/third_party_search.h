#pragma once
// The statements of the screen of third parties: the opening one (the generic third party
// only), a search by one of the search columns, and the filter by type of third party.
// Searched texts and city codes travel as parameters; columns, joins and orders come from
// the fixed lists below, never from what the user typed.
//
//   ConsultaTerceros c = consultaBusquedaTerceros({.orden = OrdenTerceros::Nombre, .texto = "ANA",
//                                                  .ciudades = filtroCiudadesUsuario()});
//   aplicarConsultaTerceros(ds, c);

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "platform/db/sql_condition.h"
#include "platform/db/value.h"

namespace qor::data {
class Dataset;
}

namespace qor {

enum class OrdenTerceros { Codigo, Nit, Nombre, Zona, Direccion, NitCodigo, Clasificacion, ZonaRuta };

struct ColumnaBusquedaTerceros {
    OrdenTerceros orden;
    QString titulo;  // the item of the search column list
    QString indice;  // the dataset's index fields (the grid's order)
};
// The search columns in list order; "Zona-Cons. Ruta" is the last and exists only when
// the route consecutive is in use.
const std::vector<ColumnaBusquedaTerceros>& columnasBusquedaTerceros();

// Setting GCHKFACTURARCONSRUTA_SP is "S": the rows carry their zone code and route
// consecutive (ZONACONSEC) and "Zona-Cons. Ruta" may be searched.
bool consRutaTerceros();

struct ConsultaTerceros {
    QString sql;
    std::vector<std::pair<QString, db::Value>> parametros;
    QString filtro;  // the filter text of the title, "NOMBRE=ANA"
};

// The rows of the screen when it opens: the third party with TERID 1 only.
ConsultaTerceros consultaInicialTerceros(bool conRuta);
// The one third party of that key (a new one just stored).
ConsultaTerceros consultaTerceroPorId(const db::Value& terid, bool conRuta);

struct BusquedaTerceros {
    OrdenTerceros orden = OrdenTerceros::Nombre;
    QString texto;             // "*" alone: no condition of the column
    bool conRuta = false;      // consRutaTerceros()
    db::SqlCondition ciudades;  // the user's city filter (" AND ...")
    bool soloActivos = false;   // GTERACT + user
};
// The rows whose search column starts with the text (STARTING WITH; LIKE when the text
// holds its own "%"), with the user's city filter and, when asked, the active ones only.
ConsultaTerceros consultaBusquedaTerceros(const BusquedaTerceros& b);

// The user's city filter from a comma-separated list of city codes: the third parties of
// one of those cities (CIUDANEID of the city of that code; in portal mode CODCIUDADAPI),
// one parameter per code. Empty when the list holds no code.
db::SqlCondition filtroCiudadesTerceros(const QString& codigos, bool portal);
// The same from the session: setting GCIUDADPER + user as loaded at login, portal mode.
db::SqlCondition filtroCiudadesUsuario();
// Setting GTERACT + user is "S": searches show active third parties only.
bool soloTercerosActivos();

// The items of the filter by type of third party: caption, flag column, permission.
struct TipoTercero {
    QString item;
    QString columna;
    QString permiso;
};
const std::vector<TipoTercero>& tiposTercero();
// Every third party whose flags of the ticked items are "S" (every one when none is),
// ordered by the search column's index fields. Columns not in tiposTercero() are refused.
ConsultaTerceros consultaPorTipoTerceros(const QStringList& columnas, OrdenTerceros orden, bool conRuta);

// Reopens the dataset on the statement with its parameters.
void aplicarConsultaTerceros(data::Dataset& ds, const ConsultaTerceros& c);

}  // namespace qor
