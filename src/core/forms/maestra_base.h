#pragma once
// The area the catalogue and document base forms share: the bar with the navigator, the
// list/record switch and the search controls; the data panel with the grid (list view)
// and the record's edit fields (record view); the keyboard maps; the navigator's rules
// around each button; ordering by a column title; the declared search.
//
// The handlers keep the names screens know them by; a screen overrides one and calls
// the base's from it. The mode marker is the tag of ScBoxDatos: 1 in the list and while
// a record is inserted or edited in the record view, 0 while browsing records.

#include <QString>
#include <vector>

#include "core/forms/base_form.h"
#include "core/forms/catalogue_declaration.h"
#include "core/forms/form_controls.h"
#include "core/lib/key_map.h"
#include "platform/data/navigator.h"
#include "platform/db/value.h"

class QComboBox;
class QFormLayout;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;

namespace qor::ui {
class DBEdit;
class DBGrid;
class DBNavigator;
}  // namespace qor::ui

namespace qor {

class MaestraBase : public BaseForm {
    Q_OBJECT
public:
    // --- Controls ---------------------------------------------------------------------
    QFrame* PnBarra;
    ui::DBNavigator* DBNavigator;
    QToolButton* btnLista;
    QToolButton* btnimagen;  // hidden: the other glyph and hint of btnLista
    QToolButton* btntemp;    // hidden: the swap's holder
    QLabel* lblBuscar;
    QLineEdit* EdBuscar;
    QLabel* Label2;
    QComboBox* cboxBuscar;
    QPushButton* bbtnBuscar;
    QLabel* lblen;
    QComboBox* cboxPeriodo;
    QLabel* lbltitulo;
    QLabel* lblPage;
    QLineEdit* EdPage;
    QLabel* lblPageSize;
    QLabel* lblPag;
    QWidget* ScBoxDatos;
    ui::DBGrid* DBGdDatos;
    QWidget* pnFicha;  // the record view's fields
    ui::DBEdit* EdCampo1;

    // Set to "TECLASCOMUNES" while a record move comes from an arrow key of the record
    // view; emptied at every key that reaches the common keys.
    QString actionDBNavigator;

    // The keyboard maps: the form's keys in the list, the common keys (only with a blank
    // search box), the arrows of the record view and the keys of the record's fields.
    KeyMap teclasLista;
    KeyMap teclasComunes;
    KeyMap teclasFicha;
    KeyMap teclasCampos;

    // --- Declaration --------------------------------------------------------------------
    // Binds the navigator, the grid and EdCampo1 to the dataset, sets the columns and the
    // search choices, opens the list (with the base statement when declared) and applies
    // the first search choice.
    void declarar(const DeclaracionCatalogo& d);
    const DeclaracionCatalogo& declaracion() const { return decl_; }
    data::Dataset* dataset() const { return decl_.dataset; }
    // Adds an edit field to the record view, after the ones there: Return and Enter move
    // to the next field (on the last one they save), Escape cancels, F11 saves.
    void agregarCampo(const QString& etiqueta, QWidget* campo);
    // The same for a field the screen lays out itself (inside a row or a group of its own).
    void agregarCampoSinFila(QWidget* campo);

    bool modoLista() const;
    int tag() const;

    // --- Handlers -----------------------------------------------------------------------
    virtual void btnListaClick();
    virtual void DBGdDatosDblClick();
    virtual void foco();
    virtual void ScBoxDatosEnter();
    virtual bool Teclas_Comunes(QKeyEvent* e);
    virtual bool EdBuscarKeyDown(QKeyEvent* e);
    virtual bool EdPageKeyDown(QKeyEvent* e);
    virtual bool EdCampo1KeyDown(QKeyEvent* e);
    virtual bool DBGdDatosKeyDown(QKeyEvent* e);
    virtual void EdBuscarEnter();
    virtual void EdBuscarExit();
    virtual void EdPageEnter();
    virtual void EdPageExit();
    virtual void bbtnBuscarClick();
    virtual void cboxBuscarClick();
    virtual void cboxPeriodoClick();
    virtual void DBNavigatorBeforeAction(data::NavButton button);
    virtual void DBNavigatorClick(data::NavButton button);
    void btnPrimeroClick();
    void btnAnteriorClick();
    void btnSiguienteClick();
    void btnUltimoClick();
    virtual void DBGdDatosTitleClick(const QString& campo);

    // The declared search by the chosen column: "*" shows every row; any other text the
    // rows whose column begins with it; with no row, "Dato no Encontrado!!!" and the list
    // as it was. False when nothing was found.
    virtual bool Buscar(const QString& texto);
    // The search choice in use (nullptr when none).
    const BusquedaCatalogo* busquedaActual() const;
    // Reopens the dataset on a search statement (its :BUSCAR bound when the value is not
    // NULL); with no row, the warning and the list as it was (statement and parameters).
    // False when nothing was found.
    bool abrirBusqueda(const QString& sql, const db::Value& buscado, const QString& aviso);
    // The same with every parameter of the statement given.
    bool abrirBusqueda(const QString& sql, const std::vector<std::pair<QString, db::Value>>& parametrosNuevos,
                       const QString& aviso);

protected:
    explicit MaestraBase(QWidget* parent = nullptr);

    void FormShow() override;
    void FormClose() override;
    bool FormCloseQuery() override;
    bool FormKeyDown(QKeyEvent* e) override;
    bool FormKeyPress(const QString& texto) override;

    void setTag(int tag);
    // The popup menu of the grid (named by each base form).
    QMenu* menuGrilla() const { return menuGrilla_; }
    // The row of the bar that holds the buttons; forms insert theirs after btnLista.
    QHBoxLayout* filaBarra() const { return filaBarra_; }
    int posicionBotones() const;
    // Enables or disables the search controls and the list switch (while editing).
    virtual void habilitarBusqueda(bool on);
    // After a common key in the list: search box emptied, preview on, focus on the grid.
    void volverALaGrilla();
    // Swaps glyph and hint of a switch with its hidden twin, through the holder.
    static void intercambiarGlifo(QToolButton* boton, QToolButton* imagen, QToolButton* temp);
    static bool enBlanco(const QLineEdit* e);
    // Puts a typed character into a search box, upper-cased, with the focus there.
    static void iniciarBusqueda(QLineEdit* caja, const QString& texto);
    // A navigator button on the dataset, refused or not; errors are shown.
    void presionar(data::NavButton b);
    // Closing with a record in edit or insert: save it, drop it, or stay (false). A save the
    // rules refuse has shown its reason and keeps the form open.
    bool guardarAntesDeCerrar(data::Dataset* ds, const std::function<void()>& grabar);
    // Actions that press a navigator's buttons, named in button order (an empty name: none).
    void agregarAccionesNavegador(ui::DBNavigator* navegador, const std::array<QString, data::kNavButtonCount>& nombres);

    // The edit fields of a record view, in order, moved through by their key map; Return
    // on the last one presses the navigator's post.
    struct Ficha {
        QWidget* widget = nullptr;
        QFormLayout* layout = nullptr;
        ui::DBEdit* clave = nullptr;  // the first field
        std::vector<QWidget*> campos;
        KeyMap* teclas = nullptr;
        ui::DBNavigator* navegador = nullptr;
    };
    // The record view of an area under its grid, hidden, with its key field.
    void crearFicha(PanelDatos& panel, Ficha& ficha, const char* nombre, const char* nombreClave, KeyMap* teclas,
                    ui::DBNavigator* navegador);
    void agregarCampoA(Ficha& ficha, const QString& etiqueta, QWidget* campo);
    void registrarCampoA(Ficha& ficha, QWidget* campo);
    // The common keys of an area (the header or the lines): nothing while its search box
    // holds text; else the common map, and out of the grid the record view's map (the
    // arrows), which first runs alMover. After a common key trasComun runs.
    bool teclasDeArea(QKeyEvent* e, const QLineEdit* caja, const KeyMap& comunes, const KeyMap& ficha, bool enGrilla,
                      const std::function<void()>& trasComun, const std::function<void()>& alMover);

private:
    void registrarAcciones();
    // The list's pop-up menu, when the declared right allows it.
    void abrirMenuGrilla(const QPoint& global);
    void siguienteCampo(const Ficha& ficha, QWidget* campo);

    QMenu* menuGrilla_;
    QHBoxLayout* filaBarra_;
    Ficha ficha_;
    DeclaracionCatalogo decl_;
};

}  // namespace qor
