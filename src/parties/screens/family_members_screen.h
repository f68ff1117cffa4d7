#pragma once
// TFamiliares ("Familiares de: " and the third party's name): the family members of one
// third party (FAMILIAR), opened from the third parties screen with the right "D82". The
// zones and the classification are typed as their codes (or picked) and the save rules of
// TDatosI.TFamiliar read them, and the three check boxes, from here. As a picker it answers
// the member's identification.

#include "parties/screens/party_catalogue_form.h"

class QCheckBox;

namespace qor::ui {
class DBMemo;
}

namespace qor {

class TFamiliares : public CatalogoTerceros {
    Q_OBJECT
public:
    explicit TFamiliares(QWidget* parent = nullptr);

    // The third party whose family is shown.
    int terid = 0;

    // Shows the family of the third party modally, when the user holds "D82".
    static void abrir(int terid);

    QToolButton* BtnCliente = nullptr;
    QCheckBox* chkinactivo = nullptr;
    QCheckBox* chkDesafiliado = nullptr;
    QCheckBox* chkinhabil = nullptr;
    ui::DBEdit* DBNombreFa = nullptr;
    ui::DBEdit* DBFecha = nullptr;
    ui::DBEdit* dbedFECAFILIACION = nullptr;
    QComboBox* cmbparentesco = nullptr;
    QComboBox* cmbSexo = nullptr;
    QLineEdit* EdZona1 = nullptr;
    QToolButton* BtnZona1 = nullptr;
    QLabel* LbNomZona1 = nullptr;
    QLineEdit* EdZona2 = nullptr;
    QToolButton* BtnZona2 = nullptr;
    QLabel* LbNomZona2 = nullptr;
    QLineEdit* EdClasificacion = nullptr;
    QToolButton* BtnClasificacion = nullptr;
    QLabel* LbNomClasificacion = nullptr;
    ui::DBMemo* DBObservaciones = nullptr;

    // The unbound controls of the current member.
    void Act_FamiliarLookup();
    // The identification left: the third party with that NIT gives the name, and the one
    // with that tax identification its dates, zones and classification.
    void EdCampo1Exit();
    void BtnClienteClick();
    void BtnZonaClick(QLineEdit* zona, QLabel* nombre);
    void BtnClasificacionClick();

    bool Buscar(const QString& texto) override;
    void DBNavigatorClick(data::NavButton button) override;

protected:
    void FormShow() override;
    void actualizarDetalle() override { Act_FamiliarLookup(); }

private:
    // The list of the family of terid.
    void cargar();
};

}  // namespace qor
