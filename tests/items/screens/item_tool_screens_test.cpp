// The item screen's views of the current item's statistics, barcodes and supplier codes,
// driven offscreen from its pop-up menu: the stored last purchase and sale and their
// recomputation; barcodes by size and colour, a moved one edited with its size and colour
// greyed out until the save; supplier codes typed by NIT; the sale prices in the user's
// default unit, also on F3; the kardex entry raising gTomCodArt.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "core/forms/form_driver.h"
#include "core/forms/screen_registry.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "inventory/api/global_i.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "items/screens/item_barcodes_screen.h"
#include "items/screens/item_screen.h"
#include "items/screens/item_screen_driver.h"
#include "items/screens/item_statistics_screen.h"
#include "items/screens/item_supplier_codes_screen.h"
#include "items/screens/sale_prices_dialog.h"
#include "platform/data/dataset.h"
#include "platform/db/sql_script.h"
#include "platform/widgets/db_field_editors.h"
#include "platform/widgets/db_grid.h"
#include "platform/widgets/db_navigator.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;
using data::NavButton;

namespace {

class ItemToolScreensTest : public ItemScreenDbTest {
protected:
    void SetUp() override
    {
        abrirEmpresa(R"(
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE) VALUES (10, '900', '900', 'PROVEEDOR');
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, GRUPMATID, GCMATID, TIPOIVAID, TIPMAT, FACTOR, TIPSERIAL)
              VALUES (20, 'CAM01', 'CAMISA', 1, 1, 1, 'PT', 12, 'T');
            INSERT INTO MATERIALSUC (MATID, SUCID, EXISTENC, PRECIO1, PRECIOM1, DESCUENTO2, ULTPRO, FECULTPROV,
                                     CANULTPROV, PRECULTPROV, DOCULTPROV, PREIVA, PREICONSUMO)
              VALUES (20, 1, 30, 1000, 11000, 12.5, '10', '2025-06-30', 6, 50, 'FC017', '9.5', '0');
            INSERT INTO TALLA (TALLAID, CODTALLA, DESTALLA) VALUES (11, 'S1', 'PEQUENA');
            INSERT INTO COLOR (COLORID, CODCOLOR, DESCOLOR) VALUES (11, 'R1', 'ROJO');
            INSERT INTO COLOR (COLORID, CODCOLOR, DESCOLOR) VALUES (12, 'A2', 'AZUL');
        )");
        GlobalC().ganofis = QStringLiteral("2026");
        GlobalI().gdecValoresDetInv = GlobalF().gdecValoresDetFac = QStringLiteral("2");
        GlobalI().gnumDecValoresFInv = GlobalF().gnumDecValoresFFac = QStringLiteral(".00");
    }
    void TearDown() override
    {
        GlobalF().gLoteTallaColor = false;
        GlobalF().gUnidadPred = 0;
        ItemScreenDbTest::TearDown();
    }
    static QString uno(const QString& sql) { return scalar(DatosCAux().IBCBDActual, sql); }
};

}  // namespace

TEST_F(ItemToolScreensTest, StatisticsShowTheStoredPurchaseAndRecomputeItFromThePostedInvoices)
{
    TArticulos& f = articuloEnFicha("CAM01");
    bool abierta = false;
    alAparecerModal([this, &abierta](QWidget* w) {
        abierta = true;
        auto& e = *static_cast<TEstadisticasArt*>(w);
        EXPECT_EQ(w->windowTitle(), "Estadisticas de Articulo : CAM01");
        EXPECT_EQ(e.UltPro->text(), "PROVEEDOR");
        EXPECT_EQ(e.FecUltProv->text(), "30/06/2025");
        EXPECT_EQ(e.ultimocosto->text(), "50.00");
        EXPECT_EQ(e.Total->text(), "59.50");
        EXPECT_EQ(e.Docultprov->text(), "FC017");
        EXPECT_EQ(e.UltCli->text(), "");

        // a purchase posted since then takes its place
        db::runSqlScript(DatosCAux().IBCBDActual, R"(
            INSERT INTO KARDEX (KARDEXID, CODCOMP, CODPREFIJO, NUMERO, SUCID, FECHA, FECASENTAD, CLIENTE)
              VALUES (1, 'FC', '01', '8', 1, '2026-02-03', '2026-02-03', 10);
            INSERT INTO DEKARDEX (DEKARDEXID, KARDEXID, MATID, TIPUND, CANLISTA, CANMAT, PRECIOBASE, PRECIOIVA,
                                  PRECIOICONSUMO, PARCOSTO, PRIORIDAD)
              VALUES (1, 1, 20, 'D', 4, 4, 60, 0, 0, 240, '01');
        )");
        e.btnActualizar->click();
        EXPECT_EQ(dialogs->lastText(), "Proceso de Actualizacion de Estadisticas finalizado");
        EXPECT_EQ(e.Docultprov->text(), "FC018");
        EXPECT_EQ(e.ultimocosto->text(), "60.00");
        EXPECT_EQ(e.FecUltProv->text(), "03/02/2026");
        e.btnAceptar->click();
    });
    f.EstadsticasdeCompraVenta1Click();
    EXPECT_TRUE(abierta);
}

TEST_F(ItemToolScreensTest, BarcodesBySizeAndColourAndAMovedOneEditedWithItsVariantGreyedOut)
{
    GlobalF().gLoteTallaColor = true;
    TArticulos& f = articuloEnFicha("CAM01");
    alAparecerModal([this](QWidget* w) {
        auto& b = *static_cast<TDeMatBarra*>(w);
        data::Dataset& ds = DatosF().TDeMatBarra;
        EXPECT_EQ(w->windowTitle(), "Códigos de Barras de Artículo CAM01 CAMISA");
        b.btnLista->click();  // the record view
        EXPECT_TRUE(b.pntallacolor->isVisibleTo(&b));
        b.DBNavigator->press(NavButton::Insert);
        EXPECT_EQ(QApplication::focusWidget(), b.EdCampo1);
        ds.field("CODBARRA").setValue("7701");
        b.EdTalla->setText("S1");
        b.EdColor->setText("R1");
        b.DBNavigator->press(NavButton::Post);
        EXPECT_EQ(uno("SELECT TALLAID || '/' || COLORID FROM DEMATBARRA WHERE CODBARRA = '7701'"), "11/11");
        EXPECT_EQ(b.LbTalla->text(), "PEQUENA");
        EXPECT_EQ(b.LbColor->text(), "ROJO");

        // S1R1 moved (a serial of the item): the barcode alone may change
        db::runSqlScript(DatosCAux().IBCBDActual,
                         "INSERT INTO SERIAL (SERIALID, MATID, NROSERIAL) VALUES (1, 20, 'S1R1')");
        b.DBNavigator->press(NavButton::Edit);
        ASSERT_EQ(ds.state(), data::DatasetState::Edit);
        EXPECT_FALSE(b.EdTalla->isEnabled());
        EXPECT_FALSE(b.EdColor->isEnabled());
        b.DBNavigator->press(NavButton::Cancel);
        EXPECT_TRUE(b.EdTalla->isEnabled());
        b.DBNavigator->press(NavButton::Edit);
        EXPECT_FALSE(b.EdColor->isEnabled());
        ds.field("CODBARRA").setValue("7702");
        b.DBNavigator->press(NavButton::Post);
        EXPECT_TRUE(b.EdTalla->isEnabled());
        EXPECT_TRUE(b.EdColor->isEnabled());
        EXPECT_EQ(uno("SELECT CODBARRA || '/' || TALLAID || '/' || COLORID FROM DEMATBARRA"), "7702/11/11");

        // an unmoved barcode keeps its boxes open on an edit
        b.DBNavigator->press(NavButton::Insert);
        ds.field("CODBARRA").setValue("7703");
        b.EdTalla->setText("S1");
        b.EdColor->setText("A2");
        b.DBNavigator->press(NavButton::Post);
        ASSERT_TRUE(ds.locate("CODBARRA", db::Value(QStringLiteral("7703"))));
        b.DBNavigator->press(NavButton::Edit);
        EXPECT_TRUE(b.EdTalla->isEnabled());
        b.DBNavigator->press(NavButton::Cancel);
        w->close();
    });
    f.CdigosdeBarra1Click();
}

TEST_F(ItemToolScreensTest, SupplierCodesAreTypedByTheSuppliersNitWithEnterFromFieldToField)
{
    TArticulos& f = articuloEnFicha("CAM01");
    alAparecerModal([](QWidget* w) {
        auto& p = *static_cast<TDeMatProv*>(w);
        data::Dataset& ds = DatosF().TDeMatProv;
        EXPECT_EQ(w->windowTitle(), "Códigos de Proveedor de Artículo CAM01 CAMISA");
        p.btnLista->click();
        p.DBNavigator->press(NavButton::Insert);
        EXPECT_EQ(QApplication::focusWidget(), p.EdProveedor);
        EXPECT_EQ(ds.field("PRECULTPROV").asFloat(), 0.0);
        escribir("900");
        tecla(p.EdProveedor, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), p.EdCodigo);
        EXPECT_EQ(p.lblNomTer->text(), "PROVEEDOR");
        escribir("X-1");
        tecla(p.EdCodigo, Qt::Key_Return);  // the last field saves
        EXPECT_EQ(ds.state(), data::DatasetState::Browse);
        EXPECT_EQ(p.EdProveedor->text(), "900");
        w->close();
    });
    f.CdigosporProveedor1Click();
    EXPECT_EQ(uno("SELECT MATID || '/' || TERID || '/' || CODBARRA FROM DEMATPROV"), "20/10/X-1");
}

TEST_F(ItemToolScreensTest, SalePricesFollowTheDefaultUnitAndOpenOnF3AndTheKardexTakesTheItem)
{
    GlobalF().gUnidadPred = 1;
    TArticulos& f = articuloEnFicha("CAM01");
    f.btnLista->click();  // the list, where F3 works
    bool abierta = false;
    alAparecerModal([&abierta](QWidget* w) {
        abierta = true;
        auto& v = *static_cast<TfrmPVP*>(w);
        EXPECT_EQ(v.LbPrecio->text(), "11,000");  // the wholesale price
        EXPECT_EQ(v.Precio[1]->text(), "9,625");
        EXPECT_EQ(v.LbExistencia->text(), "2.50");  // in wholesale units
        v.BtnAceptar->click();
    });
    tecla(f.DBGdDatos, Qt::Key_F3);
    EXPECT_TRUE(abierta);

    GlobalF().gTomCodArt = 0;
    f.KardexDetalladoPorArtculo1Click();
    EXPECT_EQ(GlobalF().gTomCodArt, 1);
}
