#pragma once
// TfrmComprobante ("Comprobantes"): the accountant's working screen of accounting vouchers.
// The list of the branch's vouchers (MOVI, TDatosC.TMovi) with its search and period filter,
// the header of one voucher and its lines (DEMOVI, TDatosC.TDeMovi) keyed in one at a time on
// the line panel. The boxes hold codes and values; a save hands them to the voucher save rules
// (voucher_records.h), which check, store and number, and the screen puts the focus on the box
// a refusal names. What the screen decides while a voucher is keyed in lies in
// voucher_entry_rules.h; the list's statements in voucher_search.h.
//
// Ctrl+I prints the current posted voucher (voucher_printing.h), and the popup prints its
// equivalent invoices. The range print, the copy, range and import tools, the distribution of
// a line by cost centre or area and the tax data of a line are not installed yet: their
// buttons and menu items stay disabled with the reason as tooltip.

#include <QDate>
#include <memory>
#include <optional>
#include <vector>

#include "accounting/voucher_search.h"
#include "core/forms/master_detail_form.h"

class QCheckBox;
class QGroupBox;
class QPlainTextEdit;

namespace qor {

namespace ui {
class DBText;
}
class ImpresionComprobante;

class TfrmComprobante : public TfrmMaestraMD {
    Q_OBJECT
public:
    explicit TfrmComprobante(QWidget* parent = nullptr);
    ~TfrmComprobante() override;

    // --- Header ------------------------------------------------------------------------------
    QLineEdit* EdCodComp;
    QToolButton* btnTipoComp;
    QLabel* lblTipoComp;
    QLineEdit* EdCodPrefijo;
    QToolButton* btnPrefijo;
    QLineEdit* EdFecha;
    QWidget* pnSucursal;
    QLineEdit* EdAread;
    QToolButton* btnAread;
    QLabel* lblAread;
    QPlainTextEdit* EdObs;
    ui::DBText* DBText5;  // FECASENT
    ui::DBText* lblTotDB;
    ui::DBText* lblTotCR;
    ui::DBText* DBText4;  // DIFERENCIA
    ui::DBText* DBText1;  // TOTDBNIIF
    ui::DBText* DBText2;  // TOTCRNIIF
    ui::DBText* DBText3;  // DIFERENCIANIIF
    QLabel* lblrevisado;
    QLabel* lblTerDet;

    // Options column (the tools and posting are installed by their own work)
    QToolButton* btnAsentar;
    QToolButton* btnReversar;
    QToolButton* btnImprimir;
    QToolButton* btnGuardar;
    QToolButton* BtnAdicVenez;
    QToolButton* BtncopRango;
    QToolButton* BtnRango;
    QToolButton* BtnImportar;
    QToolButton* btnCorreo;

    // --- Line panel ---------------------------------------------------------------------------
    QLineEdit* EdCodCta;
    QToolButton* btnCodCta;
    QLabel* lblNomCta;
    QGroupBox* grpReten;
    QWidget* PtipIca;
    QLineEdit* EdTipIca;
    QToolButton* BtnTipIca;
    QWidget* PnCree;
    QLabel* Label27;
    QLineEdit* EdTipCree;
    QToolButton* BtnCreeV;
    QWidget* pnlBase;
    QLineEdit* DBBASEIVA;
    QLabel* lblporiva;
    QLineEdit* EdPorIva;
    QLabel* Label21;
    QLineEdit* EdBase;
    QLabel* lblPorc;
    QLineEdit* EdPorRete;
    QWidget* pnBaseGasto;
    QLineEdit* DBBaseGasto;
    QLineEdit* EdValor;
    QLineEdit* EdValorNIIF;
    QComboBox* cmbTipoDC;
    QLineEdit* EdNitTer;
    QToolButton* btnNitTer;
    QLabel* lblNomTer;
    QLabel* lbl3;
    QLabel* lblsaldo;
    QPlainTextEdit* EdConcepto;
    QLineEdit* EdIva;
    QLineEdit* EdConcdian;
    QToolButton* btnDIAN;
    QLabel* lblconcdian;
    QCheckBox* chkSinIVA;
    QWidget* pnl1;
    QLineEdit* edtConcD;
    QToolButton* BtnConcD;
    QLabel* lblNomConcD;
    QLineEdit* EdTipDoc;
    QLineEdit* EdDocumen;
    QWidget* pnRecurso;
    QLineEdit* EdRecurso;
    QToolButton* btnRecurso;
    QLabel* lblrecurso;
    QWidget* pnCentro;
    QLineEdit* EdCC;
    QToolButton* btnCentro;
    QLabel* lblNomCen;
    QWidget* PnAreAdm;
    QLineEdit* EdAreAdm;
    QToolButton* BtnAreAdm;
    QLabel* LblAreAdm;
    QWidget* pnControl;
    QLineEdit* EdControl;
    QWidget* pnFC;
    QLineEdit* EdFechaComp;
    QLineEdit* EdCompReten;
    QWidget* PnActividadProd;
    QLineEdit* EdActProd;
    QToolButton* BtnActProd;
    QLabel* LblActProd;
    QMenu* PopMenuDe;

    // --- State ----------------------------------------------------------------------------------
    QString gfiltro;     // the search shown in the title, empty without one
    QString gbancoid;    // the bank whose cheque number the new line took
    double gvalortra = 0, gvalortraN = 0;  // the line's values when its edit started

    // Refreshes the header's labels from the current voucher.
    void Actualizalockup();
    // Fills the line panel from the current line.
    void ActualizalockupDe();
    // The withholding and cost-centre panels for the account typed.
    void ActualizarReten();

    // --- Handlers -------------------------------------------------------------------------------
    bool Buscar(const QString& texto) override;
    void bbtnBuscarClick() override;
    void cboxPeriodoClick() override;
    void cboxBuscarClick() override;
    void btnListaClick() override;
    void DBNavigatorBeforeAction(data::NavButton b) override;
    void DBNavigatorClick(data::NavButton b) override;
    void DBNavigatorDeBeforeAction(data::NavButton b) override;
    void DBNavigatorDeClick(data::NavButton b) override;
    void BuscarDe(const QString& texto) override;

    // F2 / F3: posts or reverses the selected vouchers (the current one when none is selected).
    void btnAsentarClick();
    void btnReversarClick();

    void EdCodCompExit();
    void EdCodPrefijoExit();
    void EdAreadExit();
    // enfocar: the focus moves on as Enter asks (leaving by mouse keeps it where it went)
    void EdCodCtaExit(bool enfocar);
    bool EdNitTerExit();
    void EdBaseExit();
    void EdPorIvaExit();
    void EdValorExit();
    void EdValorNIIFExit();
    void EdTipIcaExit();
    void EdTipCreeExit();

protected:
    void FormShow() override;
    void FormClose() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void crearEncabezado();
    void crearLineas();
    void crearOpciones();
    void asentarSeleccion(bool reversar);
    void enlazarDatos();
    void abrirLista();
    comprobantes::ListaComprobantes lista() const;
    void mostrarEncabezado();
    void mostrarTitulo();
    int movid() const;
    int dmvid() const;
    bool encabezadoEditando() const;
    bool lineaEditando() const;
    bool lineaNuevaEnCurso() const;
    bool soloNiif() const;
    void focoALista();
    void focoALineas();
    void enfocarControl(const QString& nombre);
    void guardarEncabezado();
    void guardarLinea();
    void refrescarTrasGuardar(int movid, int dmvid);
    void limpiarLinea();
    void habilitarLinea(bool on);
    void aplicarCajasDeValor(bool ponerCero);
    void valorRetencion();
    void saldoTercero();
    void aplicarPaneles();
    void mostrar(QWidget* campo, bool visible);
    void teclasCodigo(QLineEdit* caja, QWidget* siguiente, std::function<void()> selector, bool detalle);
    // Enter along the line panel's chain from control w (C and D in the NIIF value and the side
    // choose the side); false for any other key.
    bool teclaDeLinea(QWidget* w, QKeyEvent* e);
    // The name of the current line's third party, empty when it has none.
    QString terceroDeLinea() const;
    // The list's status text and its first focus after a move among the headers.
    void alMoverEncabezado();
    // The previous (-1) or next (1) line found by the lines search.
    void irACoincidencia(int paso);
    // Ctrl+I: the kind, the mode of kinds 1 and 2, then the print of the current voucher.
    void btnImprimirClick();
    // The current voucher as a PDF in the work folder, attached to the mail dialog.
    void btnCorreoClick();

    comprobantes::BuscarPor buscarPor_ = comprobantes::BuscarPor::TipoPrefijoNumero;
    bool periodoActual_ = false;
    QString cuentaVista_;       // the account whose exit last ran
    QString tipoAnterior_ = QStringLiteral("D");  // the line's side when its edit started
    int guardadoMovi_ = 0;      // the voucher the header save stored
    int guardadoLinea_ = 0;     // the line the line save stored
    int lineaActual_ = 0;
    std::vector<int> coincidencias_;  // the lines the last lines search found
    int coincidencia_ = 0;       // the line the user stood on when a new one was asked for
    std::unique_ptr<ImpresionComprobante> impresion_;  // the prints of this screen
};

}  // namespace qor
