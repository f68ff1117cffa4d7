#pragma once
// TfrmMaestraSelTer: the accounts of one third party, listed from the screen of third
// parties (SelectionLists::SeleccionarTer). Three search choices; the search moves to the
// first row whose column begins with the text (no filter). Choosing an account (Return,
// Enter, Tab) opens its month-by-month balance for the third party in TSaldoCta; the list
// stays open behind it.

#include "core/forms/selection_form.h"

namespace qor {

class TfrmMaestraSelTer : public TfrmMaestraSel {
    Q_OBJECT
public:
    explicit TfrmMaestraSelTer(QWidget* parent = nullptr);

    // The third party whose balances are shown.
    int terid = 0;

    void btnExportaClick() override;

protected:
    void FormClose() override;
    int maxBusquedas() const override { return 3; }
    bool focoInicialEnBusqueda() const override { return false; }
    void buscar(const QString& texto) override;
};

}  // namespace qor
