#pragma once
// TRutas ("Rutas"): delivery and collection routes with a weekday, a month and a frequency,
// each stored as the position of the chosen item of its list (-1 when none is chosen; the
// save rules read the lists from here). As a picker it answers the route's code.

#include "parties/screens/party_catalogue_form.h"

namespace qor {

class TRutas : public CatalogoTerceros {
    Q_OBJECT
public:
    explicit TRutas(QWidget* parent = nullptr);

    ui::DBEdit* EdNombre = nullptr;
    QComboBox* CmbDiaSemana = nullptr;
    QComboBox* CmbMes = nullptr;
    QComboBox* CmbFrecuencia = nullptr;

    // The lists take the stored positions of the current route.
    void Act_RutasLookup();

protected:
    void actualizarDetalle() override { Act_RutasLookup(); }
};

}  // namespace qor
