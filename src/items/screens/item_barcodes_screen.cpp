#include "items/screens/item_barcodes_screen.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "core/forms/screen_registry.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "items/screens/code_name_row.h"
#include "items/screens/colours_screen.h"
#include "items/screens/sizes_screen.h"
#include "platform/data/dataset.h"
#include "platform/widgets/db_field_editors.h"
#include "platform/widgets/db_grid.h"

namespace qor {

namespace {

data::Dataset& barras()
{
    return DatosF().TDeMatBarra;
}

std::vector<ui::GridColumn> columnas(bool tallaColor)
{
    std::vector<ui::GridColumn> c = {{QStringLiteral("CODBARRA"), QStringLiteral("Código Barras"), 160}};
    if (tallaColor) {
        c.push_back({QStringLiteral("DESTALLA"), QStringLiteral("Talla"), 160});
        c.push_back({QStringLiteral("DESCOLOR"), QStringLiteral("Color"), 160});
    }
    return c;
}

}  // namespace

TDeMatBarra::TDeMatBarra(QWidget* parent) : CatalogoArticulos(barras(), {.codigosSistema = {}}, parent)
{
    setObjectName(QStringLiteral("TDeMatBarra"));
    setWindowTitle(QStringLiteral("Códigos de Barras de Artículo"));
    tallaColor_ = panelTallaColor(pnFicha, "pntallacolor", "EdTalla", "EdColor");
    tallaColor_.repartir(pntallacolor, EdTalla, LbTalla, EdColor, LbColor);
    BtnTalla = tallaColor_.talla.boton;
    BtnColor = tallaColor_.color.boton;
    static_cast<QFormLayout*>(pnFicha->layout())->addRow(pntallacolor);
    agregarCampoSinFila(EdTalla);
    agregarCampoSinFila(EdColor);
    connect(BtnTalla, &QToolButton::clicked, this, [this] { seguro([this] { BtnTallaClick(); }); });
    connect(BtnColor, &QToolButton::clicked, this, [this] { seguro([this] { BtnColorClick(); }); });
    alEspacio(EdTalla, [this] { BtnTallaClick(); });
    alEspacio(EdColor, [this] { BtnColorClick(); });
    duena.alRefrescar(QStringLiteral("Act_Lookup"), [this] { Act_Lookup(); });
    declarar({.dataset = &barras(),
              .campoClave = QStringLiteral("CODBARRA"),
              .etiquetaClave = QStringLiteral("Cód. Barras"),
              .columnas = columnas(true),
              .permisos = {QStringLiteral("091"), QStringLiteral("092"), QStringLiteral("094")}});
    EdCampo1->setMaxLength(18);
}

void TDeMatBarra::FormShow()
{
    const bool tallaColor = GlobalF().gLoteTallaColor;
    pntallacolor->setVisible(tallaColor);
    DBGdDatos->setColumns(columnas(tallaColor));
    CatalogoArticulos::FormShow();
    data::Dataset& ds = barras();
    if (ds.active()) ds.first();
    Act_Lookup();
}

void TDeMatBarra::Act_Lookup()
{
    tallaColor_.limpiar();
    data::Dataset& ds = barras();
    if (!GlobalF().gLoteTallaColor || !ds.active() || ds.isEmpty()) return;
    tallaColor_.mostrarIds(ds.field(QStringLiteral("TALLAID")).asString(), ds.field(QStringLiteral("COLORID")).asString());
}

// The pickers of size and colour serve a new barcode only: an edited one keeps its variant.
void TDeMatBarra::BtnTallaClick()
{
    if (barras().state() == data::DatasetState::Insert) tallaColor_.tomarTalla(pick<TTallas>());
}

void TDeMatBarra::BtnColorClick()
{
    if (barras().state() == data::DatasetState::Insert) tallaColor_.tomarColor(pick<TColoresFac>());
}

void TDeMatBarra::btnListaClick()
{
    CatalogoArticulos::btnListaClick();
    if (!modoLista()) Act_Lookup();
}

void TDeMatBarra::DBNavigatorClick(data::NavButton b)
{
    CatalogoArticulos::DBNavigatorClick(b);
    data::Dataset& ds = barras();
    if (b == data::NavButton::Insert && ds.state() == data::DatasetState::Insert) {
        tallaColor_.limpiar();
        for (QLineEdit* e : {EdTalla, EdColor}) e->setEnabled(true);
        enfocar(EdCampo1);
        return;
    }
    // a cancelled edit of a barcode whose variant moved frees its size and colour again
    if (b == data::NavButton::Cancel)
        for (QLineEdit* e : {EdTalla, EdColor}) e->setEnabled(true);
    if (b != data::NavButton::Edit) Act_Lookup();
}

}  // namespace qor
