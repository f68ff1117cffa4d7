#pragma once
// TUbicacionxBod ("Ubicación por Bodega"): the locations of one item (vmatid) by warehouse
// over TDatosI.TUbicacionxBod, the warehouse typed by its code in EdBodega.

#include "items/screens/item_catalogue_form.h"

class QLabel;
class QLineEdit;

namespace qor {

class TUbicacionxBod : public CatalogoArticulos {
    Q_OBJECT
public:
    explicit TUbicacionxBod(QWidget* parent = nullptr);

    QString vmatid;  // the item whose locations are shown
    QLineEdit* EdBodega;
    QLabel* LbBodega;
    ui::DBEdit* EdUbicacion;
    // The row's warehouse code and name in the edit and its label.
    void Actualizalockup();
    void DBNavigatorClick(data::NavButton button) override;

protected:
    void FormShow() override;
};

}  // namespace qor
