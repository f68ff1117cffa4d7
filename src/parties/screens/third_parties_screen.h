#pragma once
// TTerceros ("Terceros"): the master screen of third parties over TDatosF.TTerceros, and
// the picker every other screen chooses a third party with (parties/api/third_party_picker.h):
// Tab or "Exportar (TAB)" answers the current third party's code (NIT) and closes.
//
// This is the shell: the grid with its search by eight columns, the user's city filter and
// the active-only setting; the filter by type of third party; the identification header's
// code, number, name and document type; the eleven tab pages; the permissions and
// settings that shape the screen; the navigator's rules (system rows, the per-user
// detail refusals, the read-only code of the system rows); "Datos Adicionales..." and
// "Verificar datos E-mail". The tabs' fields join through registrarPestana(): the shell
// calls each tab's hooks, so Limpiarcampos and Act_TerLookup are their compositions.

#include <QString>
#include <functional>
#include <vector>

#include "core/forms/catalogue_form.h"
#include "parties/new_third_party_defaults.h"
#include "parties/third_party_change_audit.h"
#include "parties/third_party_save_checks.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QMenu;
class QPushButton;
class QTabWidget;

namespace qor::ui {
class DBEdit;
}

namespace qor {

class TTerceros : public TfrmMaestra {
    Q_OBJECT
public:
    explicit TTerceros(QWidget* parent = nullptr);

    // The tab pages, by position.
    enum Pagina {
        DatosGenerales,
        DatosAdicionales,
        Contabilidad,
        DatosFacturacion,
        DatosCartera,
        Internet,
        Transporte,
        Mercadeo,
        ServPublicos,
        SuiServPublicos,
        Sarlaft,
        kPaginas
    };

    // What a tab hands the shell: how to empty its unbound controls before an insert, put
    // in a new third party's values, fill them from the current row, and enable them by
    // the state (editing or not) and the permission of the operation (101 insert, 102 edit).
    struct PestanaTercero {
        std::function<void()> limpiar;
        std::function<void(const ValoresNuevoTercero&)> alInsertar;
        std::function<void()> mostrar;
        std::function<void(bool editando, bool conPermiso)> habilitar;
        // The rules of the settings and permissions read each time the screen is activated.
        std::function<void()> activar;
        // What the tab adds to a save of the record before it runs.
        std::function<void(EntradaGuardadoTercero&)> alGuardar;
    };
    void registrarPestana(PestanaTercero pestana);

    // --- What the tabs' controls share -------------------------------------------------------
    // Whether the dataset of third parties is being edited or inserted.
    bool editando() const;
    // A code field's edit: Space opens its picker (alBuscar), leaving it runs alSalir.
    void campoDeCodigo(QLineEdit* edit, std::function<void()> alBuscar, std::function<void()> alSalir);
    // What leaving a control does.
    void alDejar(QWidget* control, std::function<void()> manejador);
    // A control's own key handler, run after those already bound to it; true keeps the key.
    void alTeclearControl(QWidget* control, std::function<bool(QKeyEvent*)> manejador);
    // The key handling of the tabs' controls: Return or keypad Enter moves along the chain
    // (from the last control to alFinal; without it the chain only leads there), Esc
    // presses the navigator's Cancel and F11 its Post.
    void encadenar(const std::vector<QWidget*>& controles, std::function<void()> alFinal = {});
    // A memo of a chain: Return or keypad Enter leaves it for siguiente only with the caret
    // at its very start (elsewhere it breaks the line); Esc and F11 as in a chain. Without
    // siguiente it runs alFinal instead.
    void encadenarMemo(QPlainTextEdit* memo, QWidget* siguiente, std::function<void()> alFinal = {});
    // The tabs' controls by name, in order.
    std::vector<QWidget*> controles(std::initializer_list<const char*> nombres) const;
    // Shows a tab page and focuses one of its controls by name.
    void irA(int pagina, const char* control);
    // The end of a tab's chain: the first visible of the pages after desde among
    // "Contabilidad", "Datos Facturación", "Datos Cartera", "Internet" and "Transporte" (on
    // their first control), else "Mercadeo" on "Fecha Nacimiento".
    void siguientePestana(int desde);

    // --- Identification header (the code is EdCampo1) -----------------------------------------
    ui::DBEdit* DBNitTri;
    ui::DBEdit* DBNombre;
    QComboBox* cmbTipoDoc;  // shown only while inserting or editing

    // --- Tabs and the buttons below them --------------------------------------------------------
    QLabel* Lbaviso;  // the arrears notice above the tabs
    QTabWidget* PgTerceros;
    QWidget* paginas[kPaginas];
    QPushButton* btnDatosAdicionales;
    QPushButton* btnMovCartera;
    QPushButton* btnMovTesoreria;
    QPushButton* btnInformeVentas;
    QPushButton* btnVerificarEmail;

    // --- Pop-up menu ---------------------------------------------------------------------------
    QMenu* mnuFiltroTipo;                  // "Filtro por Tipo de Terceros"
    std::vector<QAction*> itemsFiltroTipo;  // in the order of tiposTercero()
    std::vector<QAction*> itemsServPub;     // shown only with utility billing

    // The new third party's values the last insert put in (city, classification, zone).
    ValoresNuevoTercero nuevoTercero;
    // The filter text of the last search ("NOMBRE=ANA").
    QString filtro;
    // What the third party held when its edit began (taken at every edit start of the
    // dataset), compared by the save's change audit.
    static FotoTercero& fotoEdicion();

    // --- Handlers ------------------------------------------------------------------------------
    void Limpiarcampos();
    // The record display: the tabs cleared, then every plain control filled from the
    // current row, its companion rows and lookups (ThirdPartyDisplay), then the tabs' own.
    void Act_TerLookup();
    void Filtrar_Ter(int item);
    bool Buscar(const QString& texto) override;
    void bbtnBuscarClick() override;
    void btnListaClick() override;
    void DBNavigatorBeforeAction(data::NavButton button) override;
    void DBNavigatorClick(data::NavButton button) override;
    void btnDatosAdicionalesClick();
    void btnVerificarEmailClick();
    // "Historial CRM" (permission "D98"): the CRM cases of the current third party.
    void HistorialCRM1Click();
    // The rules of the permissions and settings applied each time the form is activated.
    void FormActivate();

protected:
    void FormShow() override;
    void changeEvent(QEvent* e) override;

private:
    // The identification header, the transport, marketing, internet and SARLAFT tabs.
    void agregarIdentificacion();
    void construirMenu();
    // Binds a pop-up menu item built by construirMenu to its handler and enables it.
    void activarItemMenu(const QString& texto, std::function<void()> manejador);
    void aplicarColumnas();
    void habilitarPestanas(bool editando, bool conPermiso);
    void fijarSoloLecturaSistema(bool soloLectura);
    // Post: the save checks and the store; a refusal is shown on its tab and the row
    // stays in insert or edit with what the user typed. Always stops the navigator's own post.
    void guardarTercero();
    std::vector<PestanaTercero> pestanas_;
};

}  // namespace qor
