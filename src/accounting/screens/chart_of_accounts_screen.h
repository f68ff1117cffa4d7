#pragma once
// TPlanCuentas ("Plan Unico de Cuentas"): the chart of accounts on the catalogue base
// form, and the account picker of the whole system. It works on TDatosC.TPlanCuentas and
// is its owning screen: the save rules read the extension record from its unbound fields.
//
// As a picker: the caller may leave a code prefix in TGlobalC.gCodIndice; the list opens
// on the accounts whose code begins with it and Tab (btnExporta) answers the current
// account's CODIGO.
//
//   GlobalC().gCodIndice = "1105";
//   if (auto codigo = pick<TPlanCuentas>()) EdCuenta->setText(*codigo);
//
// The masters it opens from its fields and menu (cost centres, areas, DIAN and SARLAFT
// concepts, third parties, closing accounts per cost centre, the IFRS concept assignment,
// the auxiliary ledger) belong to their own screens, installed in pantallasDelPlan() when
// they exist; until then the code pickers list their table.

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "accounting/chart_screen_link.h"
#include "core/forms/catalogue_form.h"
#include "platform/db/value.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;

namespace qor::ui {
class DBCheckBox;
class DBEdit;
}  // namespace qor::ui

namespace qor {

// The screens of other areas the chart opens. A picker answers a code (nullopt: nothing
// chosen); the others are shown modally.
struct PantallasDelPlan {
    std::function<std::optional<QString>()> centros;           // TCentros
    std::function<std::optional<QString>()> areas;             // TAread
    std::function<std::optional<QString>()> conceptosDian;     // TConcDian
    std::function<std::optional<QString>()> conceptosSarlaft;  // TConceSARLAFT
    std::function<std::optional<QString>()> terceros;          // TTerceros
    std::function<void(const QString& pucid)> cierresPorCentro;    // TCenxCta, reading gcen
    std::function<void(const QString& codigo)> asignarConceptoNiif;  // TAsignaConcepto.vcuenta
    // The auxiliary ledger with its initial and final accounts fixed to the code.
    std::function<void(const QString& codigo)> libroAuxiliar;  // TfrmRepLibaux
};
PantallasDelPlan& pantallasDelPlan();

class TPlanCuentas : public TfrmMaestra, public PantallaPlanCuentas {
    Q_OBJECT
public:
    explicit TPlanCuentas(QWidget* parent = nullptr);
    ~TPlanCuentas() override;

    // --- Fields bound to the dataset -----------------------------------------------------
    ui::DBEdit* DBNombre;
    ui::DBEdit* DBNomniifM;
    ui::DBCheckBox* ChkINACTIVA;
    ui::DBEdit* DBHomologo;
    ui::DBCheckBox* chkManTer;
    ui::DBCheckBox* ChkDeducible;
    ui::DBCheckBox* ChkTipoFis;
    ui::DBEdit* EdRetPorc;
    ui::DBEdit* EdRetBaseMin;
    ui::DBCheckBox* chkASUMIDA;
    ui::DBCheckBox* DBChcManImp;
    ui::DBCheckBox* ChkBienInt;
    ui::DBEdit* EdCentros;
    ui::DBCheckBox* ChkRetenciones;

    // --- Unbound fields of the extension record and the concepts --------------------------
    QLineEdit* EdDepDB;
    QLineEdit* EdDepDBCC;
    QLineEdit* EdDepCR;
    QLineEdit* EdDepCRCC;
    QLineEdit* EdCTACRNIIF;
    QLineEdit* EdVidaUtil;
    QLineEdit* EdtNiifVida;
    QLineEdit* EdtSalvaLocal;
    QLineEdit* EdtSalvaNiif;
    QLineEdit* Edcierrecos;
    QLineEdit* edcierreCR;
    QLineEdit* EdConcdian;
    QLineEdit* eddian;
    QLineEdit* EdConceptoNIIF;
    QLineEdit* EdAread;
    QLineEdit* Edterpago;
    QLineEdit* EdConceSarlaft;
    // Their name labels.
    QLabel* lbDepDB;
    QLabel* lbDepDBCC;
    QLabel* lbDepCR;
    QLabel* lbDepCRCC;
    QLabel* lbCTACRNIIF;
    QLabel* lbConcdian;
    QLabel* lbdian;
    QLabel* lbConceptoNIIF;
    QLabel* lbAread;
    QLabel* lbterpago;
    QLabel* lbConceSarlaft;
    QLabel* lbCtaMayor;  // the parent's name

    // --- Combos --------------------------------------------------------------------------
    QComboBox* cmbRetTipo;
    QComboBox* CmbTipoSal;
    QComboBox* Cmbtipcuenta;
    QComboBox* cmbDeclaracionImpuestos;
    QComboBox* CmbDeclaRetFuente;
    QComboBox* CmbRetFteICA;
    QComboBox* CmbRegcon;

    // --- Panels and pages ----------------------------------------------------------------
    QWidget* PnHomologo;
    QWidget* pnMayor;  // the major account's DIAN concept
    QWidget* pnAux;
    QTabWidget* PgAux;
    QWidget* TsDepreciacion;
    QWidget* TsOtros;
    QWidget* pnCCDepDB;
    QWidget* pnCCDepCr;
    QWidget* pnarea;

    // --- Pop-up menu ---------------------------------------------------------------------
    QAction* M01;  // "Movimiento Total por mes"
    QAction* M02;  // "Cuentas de Cierre por C. Costo"
    QAction* M03;  // "Asignar Concepto NIF"
    QAction* M04;  // "Libro Auxiliar"

    // The PUCID of the account whose closing accounts per cost centre are opened.
    QString gcen;

    // --- The owning screen of the save rules ----------------------------------------------
    CamposExtension camposExtension() const override;
    void enfocarCampo(CampoPlan campo, bool paginaDepreciacion) override;
    void Actualizarcmb() override;
    void Actualizalockup() override;
    data::NavigatorButtons* navegador() override;
    bool listaVisible() const override;

    // --- Handlers ------------------------------------------------------------------------
    bool Buscar(const QString& texto) override;
    void bbtnBuscarClick() override;
    void btnListaClick() override;
    void DBNavigatorBeforeAction(data::NavButton button) override;
    void DBNavigatorClick(data::NavButton button) override;
    void EdCampo1Exit();
    void cmbRetTipoClick();
    void chkManTerClick();
    void MovimientoTotalPorMes();
    void CuentasDeCierrePorCentro();
    void AsignarConceptoNIF();
    void LibroAuxiliar();

protected:
    void FormShow() override;

private:
    struct Campo;
    void construir();
    // A coded field with its picker button and name label (nullptr: none), in a row widget.
    QLineEdit* campoCodigo(QWidget* parent, const char* nombre, QLabel** nombreEtiqueta, const QString& tabla,
                           const QString& llave, const QString& columna, std::function<void()> selector);
    void abrirEn(const QString& prefijo);
    void limpiarSinEnlace();
    void aplicarDisposicion(bool conInactiva);
    void reglaAsumida();
    void escribirColumna(const QString& columna, const db::Value& valor);
    void refrescarEtiqueta(QLineEdit* campo);
    bool editando() const;
    QWidget* siguienteDe(QWidget* campo) const;
    void elegirCuenta(QLineEdit* campo);
    void elegirMaestro(QLineEdit* campo, const std::function<std::optional<QString>()>& maestro, bool avisar);
    void elegirConceptoNiif();
    std::vector<Campo> campos_;  // the coded fields with their name labels

    QString codigoEdicion_;    // the code as typed when an edit started
    bool posteandoEdicion_ = false;
};

}  // namespace qor
