#pragma once
// TBodegas ("Bodegas"): the warehouses, each with the branch it belongs to (typed as the
// branch's code in EdSuc, or picked from the branch screen), its temporary flag and the
// print route of its kitchen orders (shown when kitchen orders are split by warehouse). The
// save rules read EdSuc from here. As a picker it answers the warehouse's code.

#include "items/screens/item_catalogue_form.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace qor::ui {
class DBCheckBox;
}

namespace qor {

class TBodegas : public CatalogoArticulos {
    Q_OBJECT
public:
    explicit TBodegas(QWidget* parent = nullptr);

    ui::DBCheckBox* dbChkBODTEMP = nullptr;  // "Bodega Temporal"
    ui::DBEdit* DBDescripcion = nullptr;
    QLineEdit* EdSuc = nullptr;  // the branch's code, not bound to the dataset
    QToolButton* BtnSuc = nullptr;
    QLabel* Lblnomsucursal = nullptr;
    QGroupBox* PnRuta = nullptr;  // "Ruta de Impresión"
    ui::DBEdit* DbPUERTO = nullptr;

    // The branch of the current row in EdSuc and its name beside it.
    void Actualizar();
    // The name of the branch whose code is typed (empty when there is none).
    void EdSucExit();
    void BtnSucClick();

    void btnListaClick() override;
    void DBNavigatorClick(data::NavButton button) override;

protected:
    void FormShow() override;
};

}  // namespace qor
