#pragma once
// TClasificacion ("Clasificación de Terceros"): the classifications of third parties and,
// when utility billing is on, their use and stratum data: the SUI codes of water, sewer and
// cleaning (typed as service codes or picked; the save rules read them from here), the use
// class and its code, the producer type, the production factor, the cleaning tonnages and
// the tariff update index. The lists store the code before the "-" of their items. The
// classification "00" keeps its code and is not deleted. As a picker it answers the code.

#include "parties/screens/party_catalogue_form.h"

class QDoubleSpinBox;
class QGroupBox;
class QPushButton;

namespace qor {

class TClasificacion : public CatalogoTerceros {
    Q_OBJECT
public:
    explicit TClasificacion(QWidget* parent = nullptr);

    ui::DBEdit* DBDescripcion = nullptr;
    QGroupBox* GrpServicios = nullptr;  // "Opciones de Servicios Publicos"
    QLineEdit* EdCodSUI = nullptr;
    QToolButton* BtnCodSUI = nullptr;
    QLabel* LblCodSUI = nullptr;
    QLineEdit* EdCodSUIAlc = nullptr;
    QToolButton* BtnCodSUIAlc = nullptr;
    QLabel* LblCodSUIAlc = nullptr;
    QLineEdit* EdCodSUIAseo = nullptr;
    QToolButton* BtnCodSUIAseo = nullptr;
    QLabel* LblCodSUIAseo = nullptr;
    QComboBox* cmbClaseUso = nullptr;
    QComboBox* cmbCodClaseUso = nullptr;
    QComboBox* cmbTipoProd = nullptr;
    QComboBox* CmbFactorProd = nullptr;
    QComboBox* CmbIndiceAct = nullptr;
    QPushButton* BtnDatosAdicionales = nullptr;  // "Datos Adicionales..."

    // The unbound controls of the current row: SUI codes and names, the lists' items and
    // whether "Tipo Productor" may be chosen.
    void Act_ClasificacionLookup();
    void DatosAdicionalesClick();
    void ConsumoPromedioEstrato1Click();

    void DBGdDatosDblClick() override;

protected:
    void FormShow() override;
    void actualizarDetalle() override { Act_ClasificacionLookup(); }

private:
    struct ListaCodigo {
        QComboBox* lista;
        QString campo;
    };
    // The chosen item's code into its column, only while editing or inserting.
    void escribirCodigo(const ListaCodigo& l);
    void elegirCodigoSUI(QLineEdit* caja, QLabel* nombre);
    static void nombreSUI(QLineEdit* caja, QLabel* nombre);
    std::vector<ListaCodigo> listas_;
};

}  // namespace qor
