#pragma once
// TEmpComunica ("Empresas de Comunicaciones"): the beeper and cell-phone operators third
// parties use. The company "00" can be edited but keeps its code and is not deleted. As a
// picker it answers the company's code.

#include "parties/screens/party_catalogue_form.h"

namespace qor::ui {
class DBMemo;
}

namespace qor {

class TEmpComunica : public CatalogoTerceros {
    Q_OBJECT
public:
    explicit TEmpComunica(QWidget* parent = nullptr);

    ui::DBEdit* DBNombre = nullptr;
    ui::DBEdit* DBTelefono = nullptr;
    ui::DBMemo* DBObservaciones = nullptr;
};

}  // namespace qor
