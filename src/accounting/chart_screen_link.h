#pragma once
// What the save rules of the chart of accounts need of their owning screen: the unbound fields of the extension record, the focus on a refused field, the
// screen's two refreshes and its navigator. The chart-of-accounts screen implements it and
// registers itself in TDatosC while it lives.

#include "accounting/account_extension.h"

namespace qor::data {
class NavigatorButtons;
}

namespace qor {

class PantallaPlanCuentas {
public:
    virtual ~PantallaPlanCuentas() = default;

    // The unbound fields and the check box of withholdings for third parties.
    virtual CamposExtension camposExtension() const = 0;
    // Puts the focus on a field after a refusal (showing the depreciation page first when asked).
    virtual void enfocarCampo(CampoPlan campo, bool paginaDepreciacion) = 0;
    // The combos and layout, and the lookups of the unbound fields, from the current row.
    virtual void Actualizarcmb() = 0;
    virtual void Actualizalockup() = 0;
    // The screen's navigator (the insert service presses its Cancel).
    virtual data::NavigatorButtons* navegador() = 0;
    // True while the screen's list is visible (the calculated columns are computed then only).
    virtual bool listaVisible() const = 0;
};

}  // namespace qor
