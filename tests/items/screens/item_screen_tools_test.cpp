// The item screen's views of the current item: its sale prices in the branch (retail, or
// wholesale counted in wholesale units) and the detailed kardex while it is not built.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/forms/form_driver.h"
#include "core/forms/screen_registry.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "items/public_sale_prices.h"
#include "items/screens/item_screen.h"
#include "items/screens/item_screen_driver.h"
#include "items/screens/sale_prices_dialog.h"
#include "platform/db/sql_script.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

class ItemScreenToolsTest : public ItemScreenDbTest {
protected:
    void SetUp() override
    {
        abrirEmpresa(R"(
            INSERT INTO MATERIAL (MATID, CODIGO, DESCRIP, GRUPMATID, GCMATID, TIPOIVAID, TIPMAT, FACTOR)
              VALUES (20, 'CAM01', 'CAMISA', 1, 1, 1, 'PT', 12);
            INSERT INTO MATERIALSUC (MATID, SUCID, EXISTENC, PRECIO1, PRECIOM1, DESCUENTO1, DESCUENTO2)
              VALUES (20, 1, 30, 1000, 11000, 0, 12.5);
        )");
    }
};

}  // namespace

TEST_F(ItemScreenToolsTest, SalePricesLessTheirDiscountsAndTheStockInTheUnitShown)
{
    const PreciosPublico detal = preciosPublico(20, 1, false);
    EXPECT_EQ(detal.precios[0], 1000);
    EXPECT_EQ(detal.precios[1], 875);
    EXPECT_EQ(detal.existencia, 30);
    const PreciosPublico mayor = preciosPublico(20, 1, true);
    EXPECT_EQ(mayor.precios[1], 9625);
    EXPECT_EQ(mayor.existencia, 2.5);
    EXPECT_FALSE(preciosPublico(20, 2, false).hay);

    TArticulos& f = articuloEnFicha("CAM01");
    alAparecerModal([](QWidget* w) {
        auto& v = *static_cast<TfrmPVP*>(w);
        EXPECT_EQ(w->windowTitle(), "Precios de Venta al Público");
        EXPECT_EQ(v.Precio[1]->text(), "875");
        EXPECT_EQ(v.LbExistencia->text(), "30.00");
        v.BtnAceptar->click();
    });
    f.PreciodeVentaalPublico1Click();

    // the detailed kardex, while it is not built, says so
    f.KardexDetalladoPorArtculo1Click();
    EXPECT_EQ(dialogs->lastText(), "El Kardex Detallado por Artículo no está disponible en esta versión");
}
