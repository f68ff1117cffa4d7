// The screens of the item groups, the accounting groups and the tax types driven
// offscreen: an account picked from the chart narrowed to the field's text, the display of
// a row's codes, the system rows refused whatever the rights, and the CREE screen's title.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QToolButton>

#include "accounting/datos_c.h"
#include "accounting/screens/chart_of_accounts_screen.h"
#include "core/forms/form_driver.h"
#include "core/forms/screen_registry.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "items/api/datos_i.h"
#include "items/screens/accounting_groups_screen.h"
#include "items/screens/item_groups_screen.h"
#include "items/screens/tax_types_screen.h"
#include "items/screens/withholding_types_screen.h"
#include "platform/db/sql_script.h"
#include "platform/widgets/db_grid.h"
#include "platform/widgets/db_navigator.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;
using data::DatasetState;

namespace {

class ItemGroupAndTaxScreensTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(DatosCAux().IBCBDActual, R"(
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (11, '2495.01', 'ADVALOREM');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (12, '2495.02', 'ADVALOREM LICORES');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (13, '2408.01', 'IVA GENERADO');
            UPDATE GCMAT SET VTACR = 13 WHERE CODIGO = '00';
            INSERT INTO TIPOICA2 (TIPOICA2ID, CODICA, ACTIVIDAD, PORCICA, CTAICAP, CODACT)
              VALUES (1, '01', 'COMERCIO', 9.66, 12, '03');
        )");
    }
    void TearDown() override { Screens::clear(); }
};

}  // namespace

TEST_F(ItemGroupAndTaxScreensTest, TheSalesAdValoremAccountIsPickedAmongTheCodesThatBeginWithItsText)
{
    GlobalC().gadmin = true;
    auto& f = Screens::get<TGContableArt>();
    mostrar(f);
    data::Dataset& ds = DatosI().TGCMat;
    ASSERT_TRUE(ds.locate("CODIGO", "00"));
    f.btnLista->click();  // the record view shows the row's codes
    EXPECT_EQ(f.edicion("EdVtaCr")->text(), "2408.01");
    f.DBNavigator->press(data::NavButton::Edit);
    ASSERT_EQ(ds.state(), DatasetState::Edit);
    QLineEdit* adva = f.edicion("EdImpAdvaVenta");
    adva->setText("2495");
    QStringList listadas;
    alAparecerModal([&](QWidget* w) {
        data::Dataset& plan = DatosC().TPlanCuentas;
        for (plan.first(); !plan.eof(); plan.next()) listadas << plan.field("CODIGO").asString();
        ASSERT_TRUE(plan.locate("CODIGO", "2495.02"));
        static_cast<TPlanCuentas*>(w)->btnExporta->click();
    });
    tecla(adva, Qt::Key_Space);
    mostrar(f);  // the screen is active again once the chart closed
    EXPECT_EQ(listadas.join(','), "2495.01,2495.02");
    EXPECT_EQ(adva->text(), "2495.02");
    EXPECT_EQ(QApplication::focusWidget(), adva);
    f.DBNavigator->press(data::NavButton::Post);
    EXPECT_EQ(ds.state(), DatasetState::Browse) << dialogs->lastText().toStdString();
    EXPECT_EQ(scalar(DatosCAux().IBCBDActual, "SELECT IMPADVAVEN || '/' || VTACR FROM GCMAT WHERE CODIGO = '00'"), "12/13");
}

TEST_F(ItemGroupAndTaxScreensTest, SystemRowsAreRefusedOnDeleteWhateverTheRights)
{
    GlobalC().gadmin = true;
    auto& grupos = Screens::get<TGpArticulos>();
    mostrar(grupos);
    ASSERT_TRUE(DatosI().TGrupMat.locate("CODIGO", "00."));
    grupos.btnLista->click();
    grupos.DBNavigator->press(data::NavButton::Delete);
    EXPECT_EQ(dialogs->lastText(), "Registro de Sistema. No se puede Borrar");

    GlobalC().gadmin = false;  // no right is asked first
    auto& contables = Screens::get<TGContableArt>();
    mostrar(contables);
    ASSERT_TRUE(DatosI().TGCMat.locate("CODIGO", "00"));
    contables.btnLista->click();
    dialogs->clear();
    contables.DBNavigator->press(data::NavButton::Delete);
    EXPECT_EQ(dialogs->lastText(), "Registro de Sistema. No se puede Borrar");

    auto& iva = Screens::get<TTipoIva>();
    mostrar(iva);
    ASSERT_TRUE(DatosI().TTIva.locate("CODIGO", "EXE"));
    iva.btnLista->click();
    dialogs->clear();
    iva.DBNavigator->press(data::NavButton::Delete);
    EXPECT_EQ(dialogs->lastText(), "Registro de Sistema. No se puede Borrar.");
    EXPECT_EQ(scalar(DatosCAux().IBCBDActual, "SELECT COUNT(*) FROM GRUPMAT WHERE CODIGO = '00.'"), "1");
}

TEST_F(ItemGroupAndTaxScreensTest, WithholdingTypesShowTheirAccountsKindAndTitle)
{
    GlobalC().gadmin = true;
    auto& ica = Screens::get<TTipoICA>();
    mostrar(ica);
    ica.btnLista->click();
    EXPECT_EQ(ica.edicion("edtCtaReteIcaP")->text(), "2495.02");  // the only account: the payable one
    EXPECT_EQ(ica.nombre("edtCtaReteIcaP")->text(), "ADVALOREM LICORES");
    EXPECT_TRUE(ica.edicion("EdCtaICA")->text().isEmpty());
    EXPECT_EQ(ica.CBoxTipo->currentText(), "SERVICIOS");

    GlobalC().ganofis = "2016";
    auto& cree = Screens::get<TTipoCREE>();
    mostrar(cree);
    EXPECT_EQ(cree.windowTitle(), "Tipos de Rete CREE");
    cree.hide();
    GlobalC().ganofis = "2017";
    mostrar(cree);
    EXPECT_EQ(cree.windowTitle(), "Tipos de Rete RENTA");
}
