#pragma once
// TPais ("Paises"): the countries, with their codes for the exogenous-information formats
// and for the health regulator. The country "CO" keeps its code and is not deleted. As a
// picker it answers the country's code.

#include "parties/screens/party_catalogue_form.h"

namespace qor {

class TPais : public CatalogoTerceros {
    Q_OBJECT
public:
    explicit TPais(QWidget* parent = nullptr);

    ui::DBEdit* EdCODEXOGENA = nullptr;
    ui::DBEdit* DBDescripcion = nullptr;
    ui::DBEdit* DBCodSISPRO = nullptr;
};

}  // namespace qor
