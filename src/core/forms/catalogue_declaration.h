#pragma once
// What a catalogue screen (or the header of a document screen) declares to its base form:
// its dataset and key field, the statement of its list, its search choices, its grid
// columns, the rights of its navigator buttons and the field its picker answers.
//
//   declarar({.dataset = &TCentros,
//             .campoClave = "NRO",
//             .consultaBase = "SELECT * FROM CENTROS",
//             .busquedas = {{"Código", "NRO"}, {"Descripción", "DESCRIP"}},
//             .columnas = {{"NRO", "Código", 90}, {"DESCRIP", "Descripción", 300}},
//             .permisos = {"051", "052", "054"},
//             .campoRespuesta = "NRO"});

#include <QString>
#include <vector>

#include "platform/data/navigator.h"
#include "platform/widgets/dataset_table_model.h"

namespace qor::data {
class Dataset;
}

namespace qor {

struct BusquedaCatalogo {
    QString titulo;  // the item of cboxBuscar
    QString campo;   // the column ordered by and searched
    bool contiene = false;  // the text matched anywhere in the column (else: at its start)
    bool sinAcentos = false;  // compared in capitals, accented vowels as plain ones
};

// Operation codes asked before the navigator's insert, edit and delete, and before the
// list's pop-up menu opens (empty: none).
struct PermisosCatalogo {
    QString insertar;
    QString editar;
    QString eliminar;
    QString menu;
};

// The code asked before a navigator button (empty: none).
inline QString permisoDe(const PermisosCatalogo& p, data::NavButton b)
{
    switch (b) {
    case data::NavButton::Insert: return p.insertar;
    case data::NavButton::Edit: return p.editar;
    case data::NavButton::Delete: return p.eliminar;
    default: return {};
    }
}

struct DeclaracionCatalogo {
    data::Dataset* dataset = nullptr;
    QString campoClave;  // the field of EdCampo1
    QString etiquetaClave = QStringLiteral("Código");
    // The list's statement without ORDER BY. With it the base opens the list ordered by
    // the first search choice and searches by the chosen column; without it the dataset
    // is taken as it is and the screen searches by itself.
    QString consultaBase;
    std::vector<BusquedaCatalogo> busquedas;
    std::vector<ui::GridColumn> columnas;  // none: every visible field
    PermisosCatalogo permisos;
    QString campoRespuesta;  // the field the picker answers with (catalogues only)
    QString avisoNoEncontrado = QStringLiteral("Dato no Encontrado!!!");  // a search with no row
};

}  // namespace qor
