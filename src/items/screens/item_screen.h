#pragma once
// TArticulos ("Artículos"): the item master over TDatosI.TMaterial, and the item picker of
// the sales screens (Tab or "Exportar (TAB)" answers the current item's code).
//
// The list holds the result of one statement (item_search.h): the placeholder, the item of
// the code a sales screen passed (TGlobalF.gCodigo), or the last search by one of six
// columns. The record view shows the item's company-wide columns in bound edits and the
// current branch's values (MATERIALSUC) and coded classifications in plain controls,
// which Act_ArtLookup fills from the database and the item save rules read back through
// the owning-screen port. The price page recomputes its lists through item_prices.h when
// a price or a factor is left.

#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "core/forms/catalogue_form.h"
#include "core/forms/owning_screen_controls.h"
#include "items/item_prices.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace qor::ui {
class DBCheckBox;
class DBEdit;
}  // namespace qor::ui

namespace qor {

class TArticulos : public TfrmMaestra {
    Q_OBJECT
public:
    explicit TArticulos(QWidget* parent = nullptr);

    // The calling context, set by the screen that opens the picker: "F" from the sales
    // screens, "FV" from them with GMOSTPRODTERM "S", empty otherwise.
    QString vmod;
    // Screen state.
    QString gindice;  // index field names of the search column
    QString gfiltro;  // the last filter ("DESCRIP=AGUA")
    QString ggrupoactual;  // the group code when an edit began (empty while inserting)
    int gtipserialact = -2;  // the tracking list's index when an edit began; -2 while inserting
    QString gndec = QStringLiteral("2");  // decimals of factor-derived prices
    QString formatoExistencia = QStringLiteral("###,###,##0.####");  // the display format of the list's stock

    // --- Record view ---------------------------------------------------------------------
    ui::DBEdit* DBDescrip;  // "DBNombre"
    ui::DBEdit* DBFactor;  // the unit factor (MATERIAL.FACTOR)
    ui::DBEdit* DBPeso;
    ui::DBEdit* DBINC;
    ui::DBEdit* DBReferencia;
    ui::DBEdit* EdImpBaseExenta;
    ui::DBCheckBox* DBChkIVAMayor;
    QTabWidget* PaginaDatos;
    QWidget* TabDatosGenerales;
    QWidget* TabCaracteristicas;
    QWidget* TabPreciosCostos;
    QWidget* TabInformacion;

    // classifications (code and name)
    QLineEdit *EdGrupo, *EdGrupoCont, *EdIva, *EdLinea, *EdDptoArt, *edmarca, *EdMedida, *Edcolor, *EdSubAran;
    QToolButton *BtnGrupo, *BtnGrupoCont;  // the group and accounting-group pickers
    QLabel *LbNomGrupo, *LbNomGrupoCont, *LbIva, *lbnomlinea, *lbldescripdptoart, *lbMarca, *LbSubAran;
    QLineEdit *EdUnidad, *EdUnidadM, *EdTipoBien, *EdBienServicio, *EdCodBarras;
    QComboBox *CmbTipoMaterial, *cmbCanal, *cmbUnidMed, *CmbConBen, *CmbResMinAg, *CmbTipoSerial;
    QLabel* LbTipoSerial;
    QCheckBox *ChkSoloINC, *ChkINCAsumido, *chkIPUU, *ChkICUI, *ChkImpBaseExent, *ChkUnidadAux, *ChkExcIva;
    QWidget* PnArancelaria;
    QWidget* PnRegSanitario;

    // per-branch values
    QGroupBox* gprecios;
    std::array<QLineEdit*, kListasPrecio> EdPrecio, EdPrecioM, EdDescuento, EdEscalaMin, EdFactorLista, EdDivisor;
    QWidget* Pnlnvdef;
    QLineEdit *edPreciominD, *edPreciominM, *EdDescMax;
    QGroupBox* gpcostos;
    QLineEdit *Edcosinforma, *Edcostounit, *EdCosIndFab;
    QLabel *costopromedio, *costopromediofis, *ultimocosto, *ultcostprom, *lblUtil, *Lblutilpromact;
    QGroupBox* GbExistencias;
    QLabel* existencia;
    QLineEdit *EdExisMinima, *EdExisMaxima, *edimpuesto, *edporcIco, *edFechaAct, *edubicacion, *EdFactor;
    QPlainTextEdit* EdObservaciones;
    QComboBox* CRedime;
    QCheckBox* CkInactivo;

    // pop-up menu entries this screen decides on
    QAction *mnuExistenciaBodega, *mnuPreciosVenta, *mnuExistenciaSerial, *mnuPorcentajesUtilidad;

    ControlesDePantalla duena{*this};

    // --- Handlers --------------------------------------------------------------------------
    void Act_ArtLookup();
    void Limpiarcampos();
    bool Buscar(const QString& texto) override;
    void bbtnBuscarClick() override;
    void cboxBuscarClick() override;
    void btnListaClick() override;
    void DBNavigatorBeforeAction(data::NavButton button) override;
    void DBNavigatorClick(data::NavButton button) override;
    // The item-group (or accounting-group) screen as a picker, while the item is inserted or
    // edited: its answer goes into the code edit and the name shows beside it.
    void elegirGrupo(bool contable);
    void nombreGrupo(bool contable);

    // The price page: the entry step of the number fields, the exit step of their family,
    // the factor step of a list (0-based), the lists recomputed.
    void entrarNumero(QLineEdit* e);
    void EdPrecioExit(int lista);
    void EdPrecioMExit(int lista);
    void EdFactorExit(int lista);
    void Factores();
    // The exit step of the other number fields (validated or quiet, by the field).
    void salirNumero(QLineEdit* e);
    // The field's number written back in the format; otherwise the warning (none for a
    // quiet field) and the focus back on it. True when accepted.
    bool valorAceptado(QLineEdit* e, const QString& formato, const QString& aviso);
    // One step over the page's lists, shown, with its warning when it stopped.
    void recalcular(const std::function<QString(ListasPrecios&)>& paso);

    // The five lists as the page shows them, and back.
    ListasPrecios listas() const;
    void mostrarListas(const ListasPrecios& l);

    // --- Lookups of the coded fields, the field keys (item_screen_lookups.cpp) ----------------
    QToolButton *BtnTipoiva, *btnlinea, *btnDptoArt, *Btnmarca, *BtnMedida, *Btncolor, *BtnUnidad, *BtnUnidadM,
        *BtnTipoBien, *BtnBienServicio, *BtnSubAran;
    // The search of a code field: its catalogue screen or selection list as a picker.
    void buscarCodigo(QLineEdit* campo);
    // The name display of a code field when it is left.
    void nombreCodigo(QLineEdit* campo);
    void ChkExcIvaClick();
    void ChkSoloINCClick();
    void ChkINCAsumidoClick();
    void ChkICUIClick();
    void ChkImpBaseExentClick();
    void CmbConBenChange();
    // Enter on a field with a step of its own (item_enter_chains.h); false when the field has
    // none or no target of it can take the focus.
    bool siguienteDeCadena();

    // --- Stock views (item_screen_stock.cpp) -------------------------------------------------
    QPushButton* BtnExistenciaBodega;
    QAction *mnuTotalesMes, *mnuSaldoDisponible;
    void mnuExistenciaBodegaClick();
    void BtnExistenciaBodegaClick();
    void mnuTotalesMesClick();
    void mnuSaldoDisponibleClick();
    void mnuExistenciaSerialClick();
    // The period totals of the item, every warehouse (empty) or one (its key), shown.
    void TotalMes(const QString& bodega, const QString& codigo = {}, const QString& nombre = {});

    // --- Picture, data sheet and additional data (item_screen_picture.cpp) --------------------
    ui::DBEdit *DBRutaFoto = nullptr, *DBRutaFicha = nullptr;
    QToolButton *BtnArchivo, *btnBtnopen, *BtnDatosAdicionales;
    QLabel* imgfoto;
    QPlainTextEdit* lfoto;
    void BtnArchivoClick();
    void DBRutaFotoExit();
    void btnBtnopenClick();
    void BtnDatosAdicionalesClick();
    // The open-file dialog of both buttons (title, start file or folder, filter): the chosen
    // path, nullopt when cancelled. Replaceable (tests).
    std::function<std::optional<QString>(const QString&, const QString&, const QString&)> elegirArchivo;

    // --- Tools of the pop-up menu (item_screen_tools.cpp) ---------------------------------------
    QAction *mnuUbicacion, *mnuCombos, *mnuRecalcular, *mnuCopiar, *mnuTallasColores, *mnuCambiarFactor;
    void VerPorcentajesdeUtilidad1Click();
    void UbicacinporBodega1Click();
    void CombosdeArticulos1Click();
    QAction* mnuComboInventario;
    void CombodeInventario1Click();
    QAction *mnuDatosAdicionales, *mnuKardexArticulo, *mnuEstadisticas, *mnuCodigosBarra, *mnuProveedores;
    void EstadsticasdeCompraVenta1Click();
    void CdigosdeBarra1Click();
    void CdigosporProveedor1Click();
    void PreciodeVentaalPublico1Click();
    void DatosAdicionales1Click();
    void KardexDetalladoPorArtculo1Click();
    void RecalcularArtculo1Click();
    void CopiarArticulocomo1Click();
    void CrearTallasyColores1Click();
    void CambiarFactorUnidadMayor1Click();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void construirFicha();
    void construirPrecios(QWidget* pagina);
    bool restriccion(const QString& codigo) const;
    bool tieneCodigo(const QString& codigo) const;
    bool conMovimiento() const;
    void proponerCodigo();
    void habilitarImpuestos(bool insertando, bool editando);
    void leerSucursal(int matid);
    void leerClasificaciones(int matid);
    void leerCatalogos();
    int indiceNinguno() const;
    void aplicarFormatos();
    // The exit step of a value field, not run while another one's is under way.
    void alSalirValor(QWidget* campo, std::function<void()> salida);
    void instalarBusquedas();
    void instalarExistencias();
    void instalarFotoYFicha();
    void instalarHerramientas();
    void instalarCadenasEnter();
    bool editando() const;
    int matidActual() const;

    double porcIva_ = 0;  // the VAT percent of the item shown
    bool enSalida_ = false;
    bool enCadena_ = false;  // the common step of Enter is under way
};

}  // namespace qor
