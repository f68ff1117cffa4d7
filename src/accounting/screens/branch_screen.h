#pragma once
// TSucursal ("Sucursales"): the branches of the company on the catalogue base form, the
// branch picker of other screens (it answers CODSUC), and the place where the user changes
// the current branch ("&Seleccionar"). It works on TDatosC.TSucursal and is its owning
// screen: the city, the accounts and concepts, the two flags and the two per-branch
// settings live in unbound boxes that the save rules read.
//
//   Screens::showModal<TSucursal>();
//   if (auto codsuc = pick<TSucursal>()) EdSucursal->setText(*codsuc);
//
// The masters its pickers open (concepts, cities) belong to their own screens; until those
// exist the pickers list their table.

#include <QString>
#include <vector>

#include "accounting/branch_screen_link.h"
#include "core/forms/catalogue_form.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace qor::ui {
class DBEdit;
}

namespace qor {

class TSucursal : public TfrmMaestra, public PantallaSucursal {
    Q_OBJECT
public:
    explicit TSucursal(QWidget* parent = nullptr);
    ~TSucursal() override;

    ui::DBEdit* EdNombre;
    QTabWidget* paginadatos;
    QWidget* pagGeneral;
    QWidget* pagCuentas;
    QWidget* pagConceptos;
    ui::DBEdit* EdDireccion;
    QLineEdit* EdCiudad;
    QToolButton* bciudad;
    QLabel* lblciudad;
    ui::DBEdit* DBCiudad;
    ui::DBEdit* EdTelefono;
    QLineEdit* DBPreHos;
    ui::DBEdit* DBoperacion;
    QLineEdit* Ednomepecificos;
    ui::DBEdit* DbNumRes;
    QLineEdit* Edbodper;
    QCheckBox* chkNoPlanoMin;
    QCheckBox* ChkNoValidaRadicadoFEL;
    ui::DBEdit* DBCodSalud;
    QLabel* lbl1;  // caption of the CREE concept
    QLabel* lbl2;  // caption of the CREE self-withholding account
    QLabel* lbl3;  // caption of the CREE withholding account
    QPushButton* btnAceptar;  // "&Seleccionar"

    // An account or concept row: its column, code box, picker button and name label.
    struct FilaCodigo {
        QString campo;
        bool cuenta;
        QLineEdit* caja;
        QToolButton* boton;
        QLabel* nombre;
    };
    const std::vector<FilaCodigo>& filasCodigo() const { return filas_; }
    QLineEdit* cajaDe(const QString& campo) const;

    // --- The owning screen of the save rules --------------------------------------------
    CamposSucursal camposSucursal() const override;
    void enfocarCampo(const QString& campo, int pagina) override;
    data::NavigatorButtons* navegador() override;

    // --- Handlers ------------------------------------------------------------------------
    void FormActivate();
    void Act_SucLookup();
    void btnAceptarClick();
    bool Buscar(const QString& texto) override;
    void btnListaClick() override;
    void cboxBuscarClick() override;
    void DBNavigatorBeforeAction(data::NavButton button) override;
    void DBNavigatorClick(data::NavButton button) override;
    void bciudadClick();
    void elegirCodigo(const FilaCodigo& fila);

protected:
    void FormShow() override;
    void changeEvent(QEvent* e) override;

private:
    void construir();
    void limpiarCajas();
    void refrescarNombre(const FilaCodigo& fila);
    void refrescarCiudad();
    bool editando() const;
    QWidget* siguienteDe(QWidget* w) const;
    void aplicarOrden();
    std::vector<FilaCodigo> filas_;
    QWidget* filaOperacion_ = nullptr;
    QWidget* filaResolucion_ = nullptr;
    QWidget* filaSalud_ = nullptr;
    QWidget* filaHospital_ = nullptr;
};

}  // namespace qor
