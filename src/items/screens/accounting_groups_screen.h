#pragma once
// TGContableArt ("Grupo Contable de Artículos"): the accounting groups of the items, with
// the ledger accounts and the receivable and payable concepts that the postings of their
// items use, typed as codes in 42 edits grouped as inventory and purchases, sales,
// treasury, receivables, remissions, conditional discounts and production. The row "00" is
// a system row. As a picker it answers the group's code.
//
// Space in an edit (or its button) opens the chart of accounts narrowed to the code typed
// (the codes that begin with it for the INC accounts and the sales ad-valorem account) or
// the concepts of the edit's type.

#include "items/screens/coded_catalogue_form.h"

namespace qor {

class TGContableArt : public CatalogoConCodigos {
    Q_OBJECT
public:
    explicit TGContableArt(QWidget* parent = nullptr);

    ui::DBEdit* DBDescripcion = nullptr;

    // The 42 edits from the current row.
    void Act_GrupoLookup() { refrescarCodigos(); }

    void DBNavigatorBeforeAction(data::NavButton button) override;
};

}  // namespace qor
