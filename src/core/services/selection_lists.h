#pragma once
// Selection lists: a dataset shown in the single-instance selection form with up to seven
// columns (field, title, width), searched by the user, answering the first column of the
// chosen row through gexporta (the picker protocol: the caller empties gexporta, shows the
// list modally and reads gexporta afterwards; empty means nothing was chosen).
//
//   GlobalC().gexporta.clear();
//   SelectionLists::Seleccionar(ds, "Artículos", {{"CODIGO", "Código", 90}, {"DESCRIP", "Nombre", 260}});
//   if (!GlobalC().gexporta.isEmpty()) ...
//
// or, with the protocol done for the caller:
//
//   if (auto codigo = SelectionLists::SeleccionarCodigo(ds, "Artículos", columnas)) ...
//
// The forms themselves are widgets; the screens layer installs them (setSelectionForms).
// Without them (batch runs) nothing is shown and nothing is chosen.

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/data/dataset.h"

namespace qor {

struct ColumnaSeleccion {
    QString campo;   // field name; the first column's value is the answer
    QString titulo;  // column title (also a search choice)
    int ancho = 0;   // pixels; 0 lets the form size the column
};

// One use of a selection form.
struct ListaSeleccion {
    data::Dataset* tabla = nullptr;
    QString titulo;  // the caption shown above the list
    std::vector<ColumnaSeleccion> columnas;  // at most seven
    int alturaFuente = 0;  // font height of the grid for this use; 0 the usual one
    bool multiSeleccion = false;  // several rows may be chosen: the answer is their codes joined by ","
    int terid = 0;  // list of a third party's accounts: the third party whose balances are shown
};

class SelectionForms {
public:
    virtual ~SelectionForms() = default;
    // The general picker (TfrmMaestraSel), shown modally.
    virtual void mostrarSeleccion(const ListaSeleccion& lista) = 0;
    // The accounts of a third party (TfrmMaestraSelTer), shown modally.
    virtual void mostrarCuentasTercero(const ListaSeleccion& lista) = 0;
};

class NoSelectionForms : public SelectionForms {
public:
    void mostrarSeleccion(const ListaSeleccion&) override {}
    void mostrarCuentasTercero(const ListaSeleccion&) override {}
};

SelectionForms& selectionForms();
// Installs the forms (null: none) and returns the previous ones.
std::shared_ptr<SelectionForms> setSelectionForms(std::shared_ptr<SelectionForms> forms);

// The picker protocol around a modal showing: empties gexporta, shows, and returns what
// the form wrote (nullopt when nothing was chosen), leaving gexporta empty again.
std::optional<QString> respuestaSelector(const std::function<void()>& mostrar);

class SelectionLists {
public:
    SelectionLists();

    // Three columns of an open dataset.
    static void Seleccionar(data::Dataset& tabla, const QString& titulo, const QString& campo1, const QString& campo2,
                            const QString& campo3, const QString& nombre1, const QString& nombre2,
                            const QString& nombre3);
    // Three columns of an open dataset, the grid in another font height for this use.
    static void Seleccionar(data::Dataset& tabla, const QString& titulo, const QString& campo1, const QString& campo2,
                            const QString& campo3, const QString& nombre1, const QString& nombre2,
                            const QString& nombre3, int alturaFuente);
    // Up to three columns of a table (campo2 and campo3 may be empty), read into the shared
    // selection query TDatosCAux.QSeleccion.
    // gexporta is emptied first. Table and columns must exist (a DbError otherwise).
    static void Seleccionar(const QString& tabla, const QString& titulo, const QString& campo1, const QString& campo2,
                            const QString& campo3, const QString& nombre1, const QString& nombre2,
                            const QString& nombre3);
    // Up to seven columns with their widths (more than five: the seven-column form).
    static void Seleccionar(data::Dataset& tabla, const QString& titulo, const std::vector<ColumnaSeleccion>& columnas);
    // The accounts of a third party (a direct query), up to seven columns; choosing an
    // account shows its balances for the third party terid.
    static void SeleccionarTer(data::Dataset& consulta, const QString& titulo,
                               const std::vector<ColumnaSeleccion>& columnas, int terid);

    // Seleccionar with the picker protocol done: the chosen code, or nullopt.
    static std::optional<QString> SeleccionarCodigo(data::Dataset& tabla, const QString& titulo,
                                                    const std::vector<ColumnaSeleccion>& columnas);

    // The number formats of the lists: fields at positions 2 to hasta (from 1) show
    // decimals as "###,###,###,##0.00" and whole numbers as "###,###,###,##0".
    static void formatosDeLista(data::Dataset& tabla, int hasta);

private:
    static void mostrar(ListaSeleccion lista, int formatosHasta);
};

}  // namespace qor
