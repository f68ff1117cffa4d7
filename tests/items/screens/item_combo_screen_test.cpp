// The sales combo of an item, driven offscreen from the item screen: allowed only on a
// service item while COMBOSERVI is "S"; a new component starts at a unit value of 0 and
// takes its branch's first price when its code is typed or picked with the space bar; the
// rows listed are the item's; Enter runs component, size and colour (when tracked),
// quantity and unit value, which saves.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/forms/form_driver.h"
#include "core/forms/screen_registry.h"
#include "core/services/selection_lists.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/global_f.h"
#include "invoicing/api/datos_f.h"
#include "items/api/datos_i.h"
#include "items/screens/item_combo_screen.h"
#include "items/screens/item_screen.h"
#include "items/screens/item_screen_driver.h"
#include "platform/data/dataset.h"
#include "platform/db/sql_script.h"
#include "platform/widgets/db_field_editors.h"
#include "platform/widgets/db_navigator.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;
using data::NavButton;

namespace {

class ItemComboScreenTest : public ItemScreenDbTest {
protected:
    void SetUp() override
    {
        abrirEmpresa(R"(
            INSERT INTO GRUPMAT (GRUPMATID, CODIGO, DESCRIP) VALUES (2, '01.', 'BEBIDAS');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, GRUPMATID, GCMATID, TIPOIVAID, TIPMAT, FACTOR, UNIDAD)
              VALUES (57, 'K1', 'DESAYUNO', 1, 1, 1, 'PT', 1, 'UND');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, GRUPMATID, GCMATID, TIPOIVAID, TIPMAT, FACTOR, UNIDAD)
              VALUES (58, 'B1', 'CAFE', 2, 1, 1, 'PT', 1, 'TZA');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, GRUPMATID, GCMATID, TIPOIVAID, TIPMAT, FACTOR, UNIDAD)
              VALUES (59, 'B2', 'PAN', 2, 1, 1, 'PT', 1, 'UND');
            INSERT INTO MATERIALSUC (MATID, SUCID, EXISTENC, PRECIO1) VALUES (57, 1, 0, 5000);
            INSERT INTO MATERIALSUC (MATID, SUCID, EXISTENC, PRECIO1) VALUES (58, 1, 0, 1500);
            INSERT INTO MATERIALSUC (MATID, SUCID, EXISTENC, PRECIO1) VALUES (59, 1, 0, 700);
            INSERT INTO COMBOMAT (MATID, MATIDHIJO, CANTIDAD, PRECIOC) VALUES (57, 59, 2, 600);
            INSERT INTO COMBOMAT (MATID, MATIDHIJO, CANTIDAD, PRECIOC) VALUES (1, 58, 1, 1);
        )");
        GlobalF().gLoteTallaColor = false;
        SettingsStore::GrabaVar("COMBOSERVI", "S");
    }

    TArticulos& detalle(const QString& codigo) { return articuloEnFicha(codigo); }
};

}  // namespace

TEST_F(ItemComboScreenTest, AServiceItemOpensItsComboAndANewComponentTakesTheBranchPrice)
{
    TArticulos& f = detalle("K1");
    bool abierta = false;
    alAparecerModal([this, &abierta](QWidget* w) {
        abierta = true;
        auto& c = *static_cast<TComboArt*>(w);
        data::Dataset& ds = DatosF().TComboMat;
        EXPECT_EQ(w->windowTitle(), "Combo de Artículo");
        EXPECT_FALSE(c.PnTallaColor->isVisible());
        ASSERT_EQ(ds.recordCount(), 1);  // the item's own component only
        EXPECT_EQ(c.EdArticulo->text(), "B2");
        EXPECT_EQ(c.LbArticulo->text(), "PAN");
        EXPECT_EQ(ds.field("UNIDAD").asString(), "UND");
        EXPECT_DOUBLE_EQ(ds.field("VRPARCIAL").asFloat(), 1200.0);

        c.DBNavigator->press(NavButton::Insert);
        EXPECT_EQ(c.EdArticulo->text(), "");
        EXPECT_EQ(ds.field("PRECIOC").asFloat(), 0.0);
        c.EdArticulo->setText("B1");
        c.EdArticuloExit();
        EXPECT_EQ(c.LbArticulo->text(), "CAFE");
        EXPECT_EQ(ds.field("PRECIOC").asFloat(), 1500.0);
        ds.field("CANTIDAD").setValue(3);
        c.DBNavigator->press(NavButton::Post);
        EXPECT_EQ(dialogs->lastText(), "");
        w->close();
    });
    f.CombosdeArticulos1Click();
    EXPECT_TRUE(abierta);
    EXPECT_EQ(scalar(DatosCAux().IBCBDActual, "SELECT CAST(CANTIDAD AS INTEGER) || '/' || CAST(PRECIOC AS INTEGER) FROM COMBOMAT WHERE MATID = 57"
                                              " AND MATIDHIJO = 58"),
              "3/1500");

    // an item outside the service groups is refused before any screen opens
    TArticulos& g = detalle("B1");
    abierta = false;
    alAparecerModal([&abierta](QWidget* w) {
        abierta = true;
        w->close();
    });
    g.CombosdeArticulos1Click();
    EXPECT_FALSE(abierta);
    EXPECT_EQ(dialogs->lastText(), "No puede crear Combos en este Articulo!!!");
}

TEST_F(ItemComboScreenTest, TheInventoryComboKeepsComponentsAndQuantitiesOnly)
{
    TArticulos& f = detalle("K1");
    alAparecerModal([](QWidget* w) {
        auto& c = *static_cast<TComboArtInv*>(w);
        EXPECT_EQ(w->windowTitle(), "Combo de Inventario");
        EXPECT_EQ(c.DBprecio, nullptr);
        EXPECT_EQ(DatosI().TComboMatInv.recordCount(), 0);
        c.DBNavigator->press(NavButton::Insert);
        c.EdArticulo->setText("B2");
        c.EdArticuloExit();
        EXPECT_EQ(c.LbArticulo->text(), "PAN");
        DatosI().TComboMatInv.field("CANTIDAD").setValue(2);
        c.DBNavigator->press(NavButton::Post);
        w->close();
    });
    f.CombodeInventario1Click();
    EXPECT_EQ(scalar(DatosCAux().IBCBDActual, "SELECT MATIDHIJO || '/' || CAST(CANTIDAD AS INTEGER) FROM COMBOMATINV WHERE MATID = 57"),
              "59/2");
    EXPECT_TRUE(auditLines().filter("Insertar Artículo No. B2 al Combo del Artículo No. K1").size() == 1);
}

namespace {

// The selection list answering a code, and the caption it was shown with.
class ListaQueElige : public SelectionForms {
public:
    explicit ListaQueElige(QString codigo) : codigo_(std::move(codigo)) {}
    void mostrarSeleccion(const ListaSeleccion& lista) override
    {
        titulo = lista.titulo;
        for (lista.tabla->first(); !lista.tabla->eof(); lista.tabla->next())
            codigos << lista.tabla->field(QStringLiteral("CODIGO")).asString().trimmed();
        GlobalC().gexporta = codigo_;
    }
    void mostrarCuentasTercero(const ListaSeleccion&) override {}
    QString titulo;
    QStringList codigos;

private:
    QString codigo_;
};

}  // namespace

TEST_F(ItemComboScreenTest, TheSpaceBarPicksTheComponentAndEnterRunsToTheUnitValueWhichSaves)
{
    auto lista = std::make_shared<ListaQueElige>(QStringLiteral("B1"));
    const auto antes = setSelectionForms(lista);
    TArticulos& f = detalle("K1");
    alAparecerModal([&lista](QWidget* w) {
        auto& c = *static_cast<TComboArt*>(w);
        c.btnLista->click();
        c.DBNavigator->press(NavButton::Insert);
        EXPECT_EQ(QApplication::focusWidget(), c.EdArticulo);
        tecla(c.EdArticulo, Qt::Key_Space, Qt::NoModifier, " ");
        EXPECT_EQ(lista->titulo, "Artículos");
        EXPECT_TRUE(lista->codigos.contains("B2"));
        EXPECT_FALSE(lista->codigos.contains("K1"));  // never the combo itself
        EXPECT_EQ(c.EdArticulo->text(), "B1");
        EXPECT_EQ(c.LbArticulo->text(), "CAFE");
        tecla(c.EdArticulo, Qt::Key_Return);  // no size and colour: on to the quantity
        EXPECT_EQ(QApplication::focusWidget(), c.Edcantidad);
        escribir("4");
        tecla(c.Edcantidad, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), c.DBprecio);
        tecla(c.DBprecio, Qt::Key_Return);  // the unit value saves
        EXPECT_EQ(DatosF().TComboMat.state(), data::DatasetState::Browse);
        w->close();
    });
    f.CombosdeArticulos1Click();
    setSelectionForms(antes);
    EXPECT_EQ(scalar(DatosCAux().IBCBDActual, "SELECT CAST(CANTIDAD AS INTEGER) || '/' || CAST(PRECIOC AS INTEGER) FROM "
                                              "COMBOMAT WHERE MATID = 57 AND MATIDHIJO = 58"),
              "4/1500");

    // with sizes and colours tracked Enter passes through them; the key is never typed
    GlobalF().gLoteTallaColor = true;
    alAparecerModal([](QWidget* w) {
        auto& c = *static_cast<TComboArt*>(w);
        c.btnLista->click();
        c.DBNavigator->press(NavButton::Insert);
        BaseForm::enfocar(c.EdCampo1);
        EXPECT_EQ(QApplication::focusWidget(), c.EdArticulo);
        tecla(c.EdArticulo, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), c.Edtalla);
        tecla(c.Edtalla, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), c.Edcolor);
        tecla(c.Edcolor, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), c.Edcantidad);
        c.DBNavigator->press(NavButton::Cancel);
        w->close();
    });
    f.CombosdeArticulos1Click();
    GlobalF().gLoteTallaColor = false;
}
