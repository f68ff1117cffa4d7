#pragma once
// TDeMatProv: the suppliers of the item current in TDatosI.TMaterial, each with its own
// code for the item, over TDatosF.TDeMatProv (its save rules in
// invoicing/supplier_code_datasets.h). The supplier is typed by its NIT in EdProveedor (or
// picked from the third parties with the space bar); the last purchase from it is shown,
// never typed. The caller sets the caption.

#include "items/screens/item_catalogue_form.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace qor {

class TDeMatProv : public CatalogoArticulos {
    Q_OBJECT
public:
    explicit TDeMatProv(QWidget* parent = nullptr);

    QLineEdit* EdProveedor;
    QToolButton* Btnprovedor;
    QLabel* lblNomTer;
    ui::DBEdit* EdCodigo;
    QLabel* fecultprov;
    QLabel* precultprov;
    QLabel* canultprov;

    // The row's supplier (NIT and name) and its last purchase.
    void Actualizalockup();
    void BtnprovedorClick();
    void EdProveedorExit();
    void btnListaClick() override;
    void DBNavigatorClick(data::NavButton button) override;

protected:
    void FormShow() override;
};

}  // namespace qor
