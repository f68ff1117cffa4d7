#pragma once
// TCiudane ("Ciudades"): the cities with their national statistics code, department and
// country (typed as the country's code in edpais, or picked from the list of countries;
// the save rules read it from here). Names are searched without regard to accents. The
// city "00" is not deleted and the city "CO" keeps its code. As a picker it answers the
// city's code.

#include "parties/screens/party_catalogue_form.h"

namespace qor {

class TCiudane : public CatalogoTerceros {
    Q_OBJECT
public:
    explicit TCiudane(QWidget* parent = nullptr);

    ui::DBEdit* EdCODMIN = nullptr;
    ui::DBEdit* DBDescripcion = nullptr;
    ui::DBEdit* DBdepartamento = nullptr;
    QLineEdit* edpais = nullptr;  // the country's code, not bound to the dataset
    QToolButton* Btnpais = nullptr;
    QLabel* lbnompais = nullptr;

    // The country of the current city in edpais and its name beside it.
    void Act_CiudadLookup();
    void BtnpaisClick();
    void edpaisExit();

    void DBNavigatorClick(data::NavButton button) override;

protected:
    void actualizarDetalle() override { Act_CiudadLookup(); }
};

}  // namespace qor
