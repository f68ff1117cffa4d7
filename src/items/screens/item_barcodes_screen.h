#pragma once
// TDeMatBarra: the additional barcodes of the item current in TDatosI.TMaterial over
// TDatosF.TDeMatBarra (its save rules in invoicing/barcode_datasets.h). The barcode is
// EdCampo1; while items are tracked by size and colour (GLOTETALLACOLOR) each barcode
// names a size (EdTalla) and a colour (EdColor), each with its picker on the space bar
// while inserting, and the list shows them. The caller sets the caption.

#include "items/screens/code_name_row.h"
#include "items/screens/item_catalogue_form.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace qor {

class TDeMatBarra : public CatalogoArticulos {
    Q_OBJECT
public:
    explicit TDeMatBarra(QWidget* parent = nullptr);

    QWidget* pntallacolor;
    QLineEdit* EdTalla;
    QLabel* LbTalla;
    QToolButton* BtnTalla;
    QLineEdit* EdColor;
    QLabel* LbColor;
    QToolButton* BtnColor;

    // The row's size and colour codes in the edits and their names in the labels.
    void Act_Lookup();
    void BtnTallaClick();
    void BtnColorClick();
    void btnListaClick() override;
    void DBNavigatorClick(data::NavButton button) override;

protected:
    void FormShow() override;

private:
    PanelTallaColor tallaColor_;
};

}  // namespace qor
