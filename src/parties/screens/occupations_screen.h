#pragma once
// TOcupacion ("Ocupación"): the occupations of third parties, with the sex and the age range
// they apply to. Searched by description anywhere in it; a new occupation is for both sexes.
// The occupation "00" keeps its code and is not deleted, nor one a third party holds. As a
// picker it answers the occupation's code.

#include "parties/screens/party_catalogue_form.h"

namespace qor {

class TOcupacion : public CatalogoTerceros {
    Q_OBJECT
public:
    explicit TOcupacion(QWidget* parent = nullptr);

    ui::DBEdit* EdDescrip = nullptr;
    QComboBox* Cmbsexo = nullptr;  // "Ambos", "Femenino", "Masculino": A, F, M
    ui::DBEdit* DBedadini = nullptr;
    ui::DBEdit* DBedadfin = nullptr;

    // The sex of the current occupation in its list.
    void actualizalookup();
    void CmbsexoClick();

    void DBNavigatorClick(data::NavButton button) override;

protected:
    void actualizarDetalle() override { actualizalookup(); }
};

}  // namespace qor
