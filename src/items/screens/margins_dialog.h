#pragma once
// TPorUtilArt ("PorUtilArt"): the item's five sale prices in the current branch with the
// margin of each over the average cost and over the last cost (items/item_margins.h).

#include "core/forms/base_form.h"

class QLabel;
class QPushButton;

namespace qor {

class TPorUtilArt : public BaseForm {
    Q_OBJECT
public:
    explicit TPorUtilArt(QWidget* parent = nullptr);
    // Shows the item's code, name, prices and margins.
    void mostrar(int matid, const QString& codigo, const QString& nombre);

    QLabel *DBCodigo, *DBDescrip;
    QLabel *Precio[5], *UtilCosto[5], *UtilUltimo[5];
    QPushButton* BtnAceptar;
};

}  // namespace qor
