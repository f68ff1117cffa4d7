#pragma once
// TZonas ("Zonas"): the geographic zones of third parties, each with an optional shortage
// account (typed as the account's code in EdctaFal, or picked from the chart of accounts;
// the save rules read it from here). The zone "00" is not deleted and keeps its code. As a
// picker it answers the zone's code.

#include "parties/screens/party_catalogue_form.h"

namespace qor {

class TZonas : public CatalogoTerceros {
    Q_OBJECT
public:
    explicit TZonas(QWidget* parent = nullptr);

    ui::DBEdit* DBNombre = nullptr;
    QLineEdit* EdctaFal = nullptr;  // the account's code, not bound to the dataset
    QToolButton* BtnctaFal = nullptr;
    QLabel* LbNomctaFal = nullptr;

    // The shortage account of the current zone and its name.
    void Act_ZonaLookup();
    void BtnctaFalClick();
    void EdctaFalExit();

protected:
    void actualizarDetalle() override { Act_ZonaLookup(); }
};

}  // namespace qor
