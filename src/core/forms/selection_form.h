#pragma once
// TfrmMaestraSel: the general picker. Any dataset in a grid with up to seven columns
// (vcampo, vnombre, vancho), searched without regard to accents by the field of the
// chosen search column; Return, Enter or Tab (or btnExporta) answer with the first
// column's value of the current row through gexporta and close. Escape closes without
// answer. The selection lists (SelectionLists::Seleccionar) prepare and show it.
//
// vcampo, vnombre and vancho are numbered from 1, as the columns are: vcampo[1] is the
// answer's field; an empty name ends the columns.

#include <QString>
#include <array>

#include "core/forms/base_form.h"
#include "core/lib/key_map.h"
#include "core/services/selection_lists.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace qor::data {
class Dataset;
}
namespace qor::ui {
class DBGrid;
class DBNavigator;
}  // namespace qor::ui

namespace qor {

class TfrmMaestraSel : public BaseForm {
    Q_OBJECT
public:
    explicit TfrmMaestraSel(QWidget* parent = nullptr);

    QFrame* PnBarra;
    ui::DBNavigator* DBNavigator;
    QToolButton* btnExporta;
    QToolButton* GridExcel;
    QLabel* Label1;
    QLineEdit* EdBuscar;
    QLabel* Label2;
    QComboBox* cboxBuscar;
    QPushButton* bbtnBuscar;
    QLabel* lbltitulo;
    QWidget* ScBoxDatos;
    ui::DBGrid* DBGdDatos;

    // The list of one use, kept until the next preparation.
    data::Dataset* vtabla = nullptr;
    std::array<QString, 8> vcampo;
    std::array<QString, 8> vnombre;
    std::array<int, 8> vancho{};
    // Several rows may be chosen: the answer is their first column joined by ",".
    bool multiSeleccion = false;

    // Escape (outside the search box) and the common keys (only with a blank search box).
    KeyMap teclasLista;
    KeyMap teclasComunes;

    // Fills the fields for one use.
    void preparar(const ListaSeleccion& lista);

    virtual void btnExportaClick();
    virtual void GridExcelClick();
    virtual void bbtnBuscarClick();
    virtual void cboxBuscarClick();
    virtual bool Teclas_Comunes(QKeyEvent* e);
    virtual bool EdBuscarKeyDown(QKeyEvent* e);
    virtual void EdBuscarEnter();
    virtual void EdBuscarExit();
    // The record filter of the search: the row's value in the ordering field, upper-cased
    // without accents, contains the searched text turned the same way.
    bool FiltrarIgnorandoTildes(data::Dataset& ds) const;
    // The field of the current search choice.
    QString campoOrden() const;

protected:
    void FormShow() override;
    void FormClose() override;
    bool FormKeyDown(QKeyEvent* e) override;
    bool FormKeyPress(const QString& texto) override;

    // How many titles become search choices.
    virtual int maxBusquedas() const { return 5; }
    virtual bool focoInicialEnBusqueda() const { return true; }
    // The search of the text typed (trimmed).
    virtual void buscar(const QString& texto);
    // The text the filter looks for.
    QString textoFiltro_;

private:
    void cerrarEdicion();
};

// Created at start-up with the other selection forms; nothing fills or shows it.
class TfrmMaestraSelNew : public TfrmMaestraSel {
    Q_OBJECT
public:
    explicit TfrmMaestraSelNew(QWidget* parent = nullptr) : TfrmMaestraSel(parent) {}
};

}  // namespace qor
