#pragma once
// TfrmMaestraMD: the base form of the document screens. The headers in a grid (list view)
// or one header in edit fields (document view) with the lines of the current header on
// page pagina1 of paginas, in their own grid or one line in edit fields; a navigator and a
// search bar for each; the period choice; the column of option buttons pnOpciones; the
// keyboard maps; ordering by a column title; the export of the headers to a spreadsheet,
// with each document's lines when asked; the selection of several headers or lines.
//
// A document screen declares its header (declarar) and its lines (declararDetalle), adds
// its fields (agregarCampo, agregarCampoDe) and its option buttons. It is not a picker.
// Shown non-modal and maximised, created once (Screens::showDocument).

#include <vector>

#include "core/forms/maestra_base.h"
#include "platform/data/dataset.h"

class QTabWidget;

namespace qor {

class TfrmMaestraMD : public MaestraBase {
    Q_OBJECT
public:
    explicit TfrmMaestraMD(QWidget* parent = nullptr);

    // --- Controls of the header area (besides the shared ones) ---------------------------
    QToolButton* btnGridExcel;
    QLineEdit* medtEdPage;
    QWidget* pnOpciones;
    QMenu* Popmenu;

    // --- Controls of the lines ------------------------------------------------------------
    QTabWidget* paginas;
    QWidget* pagina1;
    QFrame* pnBarraDet;
    ui::DBNavigator* DBNavigatorDe;
    QToolButton* btnListaDe;
    QToolButton* btnimagenDe;
    QToolButton* btntempDe;
    QLabel* Label3;
    QLineEdit* EdBuscarDe;
    QLabel* Label4;
    QComboBox* CboxBuscarDe;
    QPushButton* bbtnBuscarDe;
    QToolButton* btnAntBusqueda;
    QToolButton* btnSigBusqueda;
    QWidget* ScBoxDatosDe;
    ui::DBGrid* DBGdDatosDe;
    QWidget* pnFichaDe;
    ui::DBEdit* EdCampo1De;

    // The lines' keys: in their grid, the common ones (only with a blank line search box),
    // the arrows of the line record view and the keys of the line fields.
    KeyMap teclasGrillaDe;
    KeyMap teclasComunesDe;
    KeyMap teclasFichaDe;
    KeyMap teclasCamposDe;

    // --- Multiple selection ---------------------------------------------------------------
    ui::DBGrid* DBGrid = nullptr;    // the header grid multiple selection works on
    ui::DBGrid* DBGridDe = nullptr;  // the line grid
    data::Dataset* DatasetM = nullptr;
    data::Dataset* DatasetD = nullptr;
    bool EnableMultiSelect() const { return FEnableMultiSelect; }
    bool EnableMultiSelectDe() const { return FEnableMultiSelectDe; }
    void SetEnableMultiSelect(bool on);
    void SetEnableMultiSelectDe(bool on);
    // The selected rows; with none selected the current row is selected first, so a
    // non-empty grid never answers an empty list.
    std::vector<data::Bookmark> GetSelectedRows();
    std::vector<data::Bookmark> GetSelectedRowsDe();
    void SetClearCurrentSelectRow();
    void SetClearSelectedRowsDe();

    // --- Declaration ----------------------------------------------------------------------
    // The lines: dataset, key field (EdCampo1De), search choices, columns and rights (a
    // base statement is not used: the lines follow their header).
    void declararDetalle(const DeclaracionCatalogo& d);
    const DeclaracionCatalogo& declaracionDetalle() const { return declDe_; }
    void agregarCampoDe(const QString& etiqueta, QWidget* campo);
    // The same for a line field the screen lays out itself (inside a row or a group of its own).
    void agregarCampoSinFilaDe(QWidget* campo);
    // true: the ten buttons of the line navigator; false: first, prior, next, last and
    // refresh only (read-only lines).
    void NavegarDe(bool modo);

    bool lineasEnGrilla() const;
    int tagDe() const;

    // --- Handlers -------------------------------------------------------------------------
    void btnListaClick() override;
    void EdBuscarEnter() override;
    void EdBuscarExit() override;
    void bbtnBuscarClick() override;
    void DBNavigatorClick(data::NavButton b) override;
    virtual void PnBarraEnter();
    virtual void paginasEnter();
    virtual void btnListaDeClick();
    virtual void DBGdDatosDeDblClick();
    virtual void ScBoxDatosDeEnter();
    virtual void EdBuscarDeEnter();
    virtual void EdBuscarDeExit();
    virtual bool EdBuscarDeKeyDown(QKeyEvent* e);
    virtual void bbtnBuscarDeClick();
    virtual void CboxBuscarDeClick();
    virtual bool DBGdDatosDeKeyDown(QKeyEvent* e);
    virtual bool DBGdDatosDeKeyPress(const QString& texto);
    virtual bool Teclas_ComunesDe(QKeyEvent* e);
    virtual void DBNavigatorDeBeforeAction(data::NavButton b);
    virtual void DBNavigatorDeClick(data::NavButton b);
    // The headers to a spreadsheet, each with its lines when the user asks for them.
    virtual void btnGridExcelClick();
    // The screen's search of the lines (the base has none).
    virtual void BuscarDe(const QString& texto) {}

    // Shows the document of the current header (the lines reloaded), as the switch from
    // the list does; nothing when the document view is shown already.
    void mostrarDocumento();

protected:
    void FormShow() override;
    void FormClose() override;
    bool FormCloseQuery() override;
    void habilitarBusqueda(bool on) override;
    void presionarDe(data::NavButton b);

private:
    void registrarAccionesDe();
    void mostrarAyudaBuscar();
    void lineasAGrilla();
    void resaltarBarra(QFrame* barra);
    void setTagDe(int tag);
    std::vector<data::Bookmark> seleccionadas(ui::DBGrid* grid);

    bool FEnableMultiSelect = false;
    bool FEnableMultiSelectDe = false;
    Ficha fichaDe_;
    DeclaracionCatalogo declDe_;
};

}  // namespace qor
