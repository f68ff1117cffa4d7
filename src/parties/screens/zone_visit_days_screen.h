#pragma once
// TZonaVenDia ("ZonaVenDia"): which seller visits which zone on which weekday. Zone and
// seller are typed as their codes (or picked: the zones screen, the list of sellers) and the
// save rules read them and the weekday from here. Only rows whose zone and seller exist are
// listed. As a picker it answers the zone's code.

#include "parties/screens/party_catalogue_form.h"

namespace qor {

class TZonaVenDia : public CatalogoTerceros {
    Q_OBJECT
public:
    explicit TZonaVenDia(QWidget* parent = nullptr);

    QLineEdit* EdCodZon = nullptr;
    QToolButton* BtnZona = nullptr;
    QLabel* LbNomZona = nullptr;
    QLineEdit* EdCodVen = nullptr;
    QToolButton* Btncodven = nullptr;
    QLabel* LbNomVen = nullptr;
    QComboBox* CmbDiaSemana = nullptr;

    // Zone, seller and weekday of the current row.
    void Act_ZonaVenDiaLookup();
    void BtnZonaClick();
    void BtncodvenClick();
    void EdCodZonExit();
    void EdCodVenExit();

    void DBNavigatorClick(data::NavButton button) override;

protected:
    void FormShow() override;
    void actualizarDetalle() override { Act_ZonaVenDiaLookup(); }
};

}  // namespace qor
