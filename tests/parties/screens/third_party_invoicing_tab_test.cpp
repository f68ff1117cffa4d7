// The tab "Datos Facturación" of the screen of third parties driven offscreen: the seller
// check, the price lists of each side, "Ext. Local" and the Enter chain with the price list
// hidden.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include "core/services/settings_store.h"
#include "parties/screens/third_party_tab_fixture.h"
#include "platform/widgets/db_navigator.h"

using namespace qor;
using namespace qor::test;
using data::DatasetState;
using data::NavButton;

namespace {

class ThirdPartyInvoicingTabTest : public ThirdPartyTabTest {
protected:
    void SetUp() override
    {
        abrirBase(R"(
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, EXTLOCAL) VALUES (10, '10', '8001', 'ANA', 7);
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, CLIENTE, VENDED) VALUES (20, '20', '8002', 'LUIS', 'S', 'N');
            INSERT INTO LISTAPRECIO (LISTAPRECIOID, CODIGO, DESCRIPCION, MODULO) VALUES (1, 'L1', 'VENTAS', NULL);
            INSERT INTO LISTAPRECIO (LISTAPRECIOID, CODIGO, DESCRIPCION, MODULO) VALUES (2, 'C1', 'COMPRAS', 'I');
        )");
    }
    TTerceros& editar()
    {
        TTerceros& f = abrir();
        f.PgTerceros->setCurrentIndex(TTerceros::DatosFacturacion);
        f.DBNavigator->press(NavButton::Edit);
        EXPECT_EQ(ds.state(), DatasetState::Edit);
        return f;
    }
    // Types the text into the edit and leaves it for "Descuento".
    static void dejar(TTerceros& f, const char* nombre, const QString& texto)
    {
        auto* e = de<QLineEdit>(f, nombre);
        e->setFocus();
        e->setText(texto);
        de<QLineEdit>(f, "DBdescuento")->setFocus();
        QApplication::processEvents();
    }
};

}  // namespace

TEST_F(ThirdPartyInvoicingTabTest, ACustomerAsSellerIsToldWhileTheSettingAsksAndAcceptedAsAdviser)
{
    SettingsStore::GrabaVar("VALTERCVEND", "S");
    TTerceros& f = editar();
    dejar(f, "EdVendedor1", "20");
    EXPECT_EQ(dialogs->lastText(), "Tercero 20 no es Tipo Vendedor!!!");
    EXPECT_EQ(QApplication::focusWidget(), de<QLineEdit>(f, "EdVendedor1"));
    EXPECT_EQ(de<QLabel>(f, "LbNomVendedor1")->text(), "LUIS");
    // the message comes at each leaving until the seller is mended
    dejar(f, "EdVendedor1", "");
    dialogs->clear();
    dejar(f, "EdVendedor2", "20");
    EXPECT_EQ(dialogs->lastText(), "");
    EXPECT_EQ(de<QLabel>(f, "LbNomVendedor2")->text(), "LUIS");
    f.DBNavigator->press(NavButton::Cancel);
}

TEST_F(ThirdPartyInvoicingTabTest, EachPriceListTakesOnlyItsSideAndAnEmptyOneNullsTheColumnAtOnce)
{
    SettingsStore::GrabaVar("GPROVLISTPRE", "S");
    TTerceros& f = editar();
    dejar(f, "EdListaPre", "C1");
    EXPECT_EQ(dialogs->lastText(), QString::fromUtf8("¡Lista de Precios de ventas no existe!"));
    EXPECT_EQ(de<QLineEdit>(f, "EdListaPre")->text(), "");
    dejar(f, "edListPreComp", "C1");
    EXPECT_EQ(ds.field("LISTAPRECIOINV").asInteger(), 2);
    EXPECT_EQ(de<QLabel>(f, "lblListPreComp")->text(), "COMPRAS");
    dejar(f, "EdListaPre", "L1");
    EXPECT_EQ(ds.field("LISTAPRECIOID").asInteger(), 1);
    EXPECT_EQ(de<QLabel>(f, "lblListaPrecios")->text(), "VENTAS");
    dejar(f, "EdListaPre", "");
    EXPECT_TRUE(ds.field("LISTAPRECIOID").isNull());
    EXPECT_EQ(de<QLabel>(f, "lblListaPrecios")->text(), "");
    f.DBNavigator->press(NavButton::Cancel);
}

TEST_F(ThirdPartyInvoicingTabTest, TheLocalExtensionIsWrittenWhenLeftAndATextThatIsNoNumberIsRefused)
{
    TTerceros& f = editar();
    EXPECT_EQ(de<QLineEdit>(f, "EdExtLocal")->text(), "7");
    dejar(f, "EdExtLocal", "12.5");
    EXPECT_EQ(ds.field("EXTLOCAL").asFloat(), 12.5);
    dialogs->clear();
    dejar(f, "EdExtLocal", "12a");
    EXPECT_FALSE(dialogs->lastText().isEmpty());
    EXPECT_EQ(ds.field("EXTLOCAL").asFloat(), 12.5);
    dejar(f, "EdExtLocal", "");
    EXPECT_TRUE(ds.field("EXTLOCAL").isNull());
    f.DBNavigator->press(NavButton::Cancel);
}

TEST_F(ThirdPartyInvoicingTabTest, WithoutTheSalesListEnterInThePromptPaymentDiscountGoesToReceivablesWhenShown)
{
    SettingsStore::GrabaVar("GLISTAPRECIOS", "N");
    TTerceros& f = editar();
    EXPECT_FALSE(de<QLineEdit>(f, "EdListaPre")->isVisibleTo(&f));
    auto* descPP = de<QLineEdit>(f, "DBDescPP");
    f.PgTerceros->setTabVisible(TTerceros::DatosCartera, false);
    tecla(descPP, Qt::Key_Return);
    EXPECT_EQ(f.PgTerceros->currentIndex(), TTerceros::DatosFacturacion);
    f.PgTerceros->setTabVisible(TTerceros::DatosCartera, true);
    tecla(descPP, Qt::Key_Return);
    EXPECT_EQ(f.PgTerceros->currentIndex(), TTerceros::DatosCartera);
    f.DBNavigator->press(NavButton::Cancel);
}
