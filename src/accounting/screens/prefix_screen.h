#pragma once
// TPrefijo ("Prefijos de Documentos"): the document prefixes on the catalogue base form and
// the prefix picker of other screens (it answers CODPREFIJO). It works on TDatosC.TPrefijo
// and is its owning screen: its lists, check boxes, debtors' account and warehouse are read
// by the save rules. Besides the record it fetches the technical key and range of an
// electronic-invoicing resolution from the service, fills the tax authority's test values
// for the test prefix "SETT", and opens the texts of the POS cash receipt of the prefix.
//
//   Screens::showModal<TPrefijo>();
//   if (auto codigo = pick<TPrefijo>()) EdPrefijo->setText(*codigo);

#include <QString>
#include <functional>

#include "accounting/prefix_screen_link.h"
#include "core/forms/catalogue_form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace qor::ui {
class DBCheckBox;
class DBEdit;
}  // namespace qor::ui

namespace qor {

class TPrefijo : public TfrmMaestra, public PantallaPrefijo {
    Q_OBJECT
public:
    explicit TPrefijo(QWidget* parent = nullptr);
    ~TPrefijo() override;

    // The POS invoice texts dialog of the invoicing formats (another area's); until it is
    // installed its "Configurar" tells it is not available.
    static std::function<void(const QString& codigo)>& textosFacturaPos();

    ui::DBEdit* DBDescripcion;
    ui::DBEdit* DBPreFactPV;
    QCheckBox* chkCajon;
    QCheckBox* chkNiif;
    QComboBox* cmbFormatoFac;
    QPushButton* btnconfig;
    QComboBox* cmbFormaPago;
    ui::DBEdit* DBFormasPago;
    QToolButton* BtnFormaPago;
    QCheckBox* chkMora;
    ui::DBEdit* DBDiasMora;
    QComboBox* cmbFormatoDV;
    QComboBox* cmbFormatoRC;
    QPushButton* btnconfRC;
    QComboBox* cmbTipoFacturacion;
    QComboBox* cmbTraslados;
    QLineEdit* EdCtaclideu;
    QToolButton* Btnctaclideu;
    QLabel* lblCtaclideu;
    QLineEdit* EdBodega;
    QToolButton* btnBtnBodega;
    QLabel* lblBodega;
    QComboBox* cmbFactHos;
    QComboBox* cmbPSHos;
    QComboBox* cmbCajaMenor;
    ui::DBCheckBox* DBChkFactElect;
    QGroupBox* GrpFEL;
    ui::DBCheckBox* DBChkContingencia;
    ui::DBCheckBox* DBChkEnviarAsentar;
    ui::DBEdit* DBPrefijoFE;
    ui::DBEdit* DBResolucion;
    ui::DBEdit* DBClaveTecnica;
    QPushButton* BtnClaveTecnica;
    QCheckBox* chkNoEnviarFE;
    ui::DBEdit* DBPrefijoDV;
    QCheckBox* chkNoEnviarDevFE;
    ui::DBEdit* DBPrefijoND;
    QComboBox* cmbFormatoEnvio;
    QToolButton* BtnAdicional;  // "Datos Adicionales"

    // --- The owning screen of the save rules --------------------------------------------
    SeleccionPrefijo seleccionPrefijo() const override;
    void enfocarCampo(CampoPrefijo campo) override;

    // --- Handlers ------------------------------------------------------------------------
    void Actualizalockup();
    bool Buscar(const QString& texto) override;
    void btnListaClick() override;
    void DBNavigatorBeforeAction(data::NavButton button) override;
    void DBNavigatorClick(data::NavButton button) override;
    void DBChkFactElectClick();
    void LimpiarCamposFEL();
    void DBPrefijoFEExit();
    void DBResolucionExit();
    void BtnClaveTecnicaClick();
    void cmbTipoFacturacionChange();
    void BtnctaclideuClick();
    void btnBtnBodegaClick();
    void EdBodegaExit();
    void DBPreFactPVExit();
    void BtnFormaPagoClick();
    void btnconfigClick();
    void btnconfRCClick();
    void BtnAdicionalClick();

protected:
    void FormShow() override;

private:
    void construir();
    bool editando() const;
    void habilitarFel(bool grupo);
    void habilitarConfigurar();
    QString textoDe(const char* columna) const;
    void poner(const char* columna, const QVariant& valor);
};

// "Parámetros de Prefijo": the header and footer texts of the POS cash receipt of a prefix,
// settings "GRCPRE_ENCABEZADO1".."5" and "GRCPRE_PIE1".."4" followed by the prefix code.
class TConfiPosPrefijoCar : public QDialog {
    Q_OBJECT
public:
    explicit TConfiPosPrefijoCar(QWidget* parent = nullptr);

    QString gcodpre = QStringLiteral("-");
    QLineEdit* textos[9];  // Encabezado 1-5, Pie de Página 1-4
    QPushButton* BtnAceptar;
    QPushButton* BtnCancelar;

    void FormShow();
    void BtnAceptarClick();
    void BtnCancelarClick();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    static QString clave(int i);
    void vaciar();
};

}  // namespace qor
