#pragma once
// TComboArt ("Combo de Artículo"): the sales combo of one item (vmatid) over
// TDatosI.TComboMat: each component typed by its code in EdArticulo (or picked from the
// branch's items), its quantity, its unit value within the combo and, while items are
// tracked by batch, size and colour, the component's size and colour.
// TComboArtInv ("Combo de Inventario"): the inventory combo over TDatosI.TComboMatInv, the
// components and their quantities only, without rights asked.

#include <optional>

#include "items/screens/code_name_row.h"
#include "items/screens/item_catalogue_form.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace qor {

class TComboArt : public CatalogoArticulos {
    Q_OBJECT
public:
    explicit TComboArt(QWidget* parent = nullptr);

    QString vmatid;  // the combo item
    QLineEdit* EdArticulo;
    QLabel* LbArticulo;
    QToolButton* BtnArticulo;
    QWidget* PnTallaColor;
    QLineEdit* Edtalla;
    QLabel* LbTalla;
    QLineEdit* Edcolor;
    QLabel* LbColor;
    ui::DBEdit* Edcantidad;
    ui::DBEdit* DBprecio;  // null on the inventory combo

    // The row's component, size and colour in the edits and their labels.
    void Actualizalockup();
    // The branch's items but the combo item, the typed code's row first; the answer goes
    // into EdArticulo.
    void BtnArticuloClick();
    // The component's name; while inserting, an existing component's first price.
    void EdArticuloExit();
    void BtnTallaClick();
    void BtnColorClick();
    void DBNavigatorClick(data::NavButton button) override;

protected:
    TComboArt(data::Dataset& ds, bool ventas, QWidget* parent);
    void FormShow() override;
    bool Buscar(const QString& texto) override;

private:
    data::Dataset& datos_;
    const bool ventas_;  // the sales combo: unit value, size and colour
    PanelTallaColor tallaColor_;
    void abrirFilas(const QString& orden);
    // The focus on the edit, and a picker's answer into it.
    void elegirCodigo(const std::optional<QString>& codigo, QLineEdit* edicion);
};

class TComboArtInv : public TComboArt {
    Q_OBJECT
public:
    explicit TComboArtInv(QWidget* parent = nullptr);
};

}  // namespace qor
