// The tab "Contabilidad" of the screen of third parties driven offscreen: the rules between
// the tax flags, the IVA withholding rates emptied on leaving, the subsidised debtor class,
// the pickers' states and the Enter chain.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "core/forms/form_driver.h"
#include "core/forms/screen_registry.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "parties/api/third_party_windows.h"
#include "parties/screens/third_parties_screen.h"
#include "platform/data/dataset.h"
#include "platform/db/sql_script.h"
#include "platform/widgets/db_navigator.h"
#include "support/test_env.h"
#include "parties/screens/third_party_tab_fixture.h"

using namespace qor;
using namespace qor::test;
using data::DatasetState;
using data::NavButton;

namespace {

class ThirdPartyAccountingTabTest : public ThirdPartyTabTest {
protected:
    void SetUp() override
    {
        abrirBase(R"(
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (70, '130505', 'CLIENTES');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (71, '130510', 'SUBSIDIADO');
            INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, CTACLI, CTACLASDEUDOR, CTACLASDEUDORSUB, PORCRIVAC,
                                  PORCRIVAV)
                VALUES (10, '10', '8001', 'ANA', 70, 70, 71, 15, 15);
            INSERT INTO TERCEROSSELF (TERID, AUTORRETEN, GRANCONTRI, TEREXENTO, DESCRIPRENTA, REGSIMPLIF)
                VALUES (10, 'S', 'N', 'S', '3', 'N');
        )");
    }
    // The screen on the accounting tab.
    TTerceros& abrir()
    {
        TTerceros& f = ThirdPartyTabTest::abrir();
        f.PgTerceros->setCurrentIndex(TTerceros::Contabilidad);
        return f;
    }
    static void dejar(QWidget* desde, QWidget* hacia)
    {
        desde->setFocus();
        hacia->setFocus();
        QApplication::processEvents();
    }
};

}  // namespace

TEST_F(ThirdPartyAccountingTabTest, NotResponsibleForVatClearsTheOtherFlagsAndALargeTaxpayerClearsIt)
{
    TTerceros& f = abrir();
    auto* exento = de<QCheckBox>(f, "ChkTerExento");
    auto* lista = de<QComboBox>(f, "CboxExento");
    EXPECT_TRUE(exento->isChecked());
    EXPECT_TRUE(lista->isVisibleTo(&f));
    EXPECT_EQ(lista->currentText(), "NUEVOS HOTELES (30)");
    // browsing: the flags' rules wait for the edit
    auto* noResponsable = de<QCheckBox>(f, "ChkRegSimplif");
    f.DBNavigator->press(NavButton::Edit);
    ASSERT_EQ(ds.state(), DatasetState::Edit);
    auto* gran = de<QCheckBox>(f, "ChkGranContri");
    gran->click();
    noResponsable->click();
    EXPECT_TRUE(noResponsable->isChecked());
    for (const char* n : {"chkautorretenedor", "ChkGranContri", "ChkTerExento"})
        EXPECT_FALSE(de<QCheckBox>(f, n)->isChecked()) << n;
    EXPECT_FALSE(lista->isVisibleTo(&f));
    gran->click();
    EXPECT_FALSE(noResponsable->isChecked());
    // ticking the exemption again shows the list and unticks "No Responsable de IVA"
    noResponsable->click();
    exento->click();
    EXPECT_TRUE(lista->isVisibleTo(&f));
    EXPECT_FALSE(noResponsable->isChecked());
    f.DBNavigator->press(NavButton::Cancel);
}

TEST_F(ThirdPartyAccountingTabTest, LeavingTheVatRatesEmptiesOnlyWhatTheFlagsExclude)
{
    TTerceros& f = abrir();
    f.DBNavigator->press(NavButton::Edit);
    auto* compra = de<QLineEdit>(f, "EdPorcRIvaC");
    auto* venta = de<QLineEdit>(f, "EdPorcRivaV");
    auto* otro = de<QLineEdit>(f, "EdPorcRet");
    // a self-withholder that is not a large taxpayer
    dejar(venta, otro);
    EXPECT_TRUE(ds.field("PORCRIVAV").isNull());
    dejar(compra, otro);
    EXPECT_EQ(ds.field("PORCRIVAC").asFloat(), 15.0);
    // as a large taxpayer the purchase rate goes too
    de<QCheckBox>(f, "ChkGranContri")->click();
    dejar(compra, otro);
    EXPECT_TRUE(ds.field("PORCRIVAC").isNull());
    f.DBNavigator->press(NavButton::Cancel);
}

TEST_F(ThirdPartyAccountingTabTest, TheSubsidisedClassFollowsItsBoxAndUntickingItLosesTheAccount)
{
    TTerceros& f = abrir();
    auto* caja = de<QCheckBox>(f, "ChkTerTipConSub");
    auto* grupo = de<QGroupBox>(f, "PnClaseDeudor");
    auto* sub = de<QLineEdit>(f, "EdClasDeudorSub");
    EXPECT_EQ(de<QLineEdit>(f, "Edctacli")->text(), "130505");
    EXPECT_EQ(de<QLabel>(f, "LbNomctacli")->text(), "CLIENTES");
    EXPECT_EQ(sub->text(), "130510");
    EXPECT_TRUE(caja->isChecked());
    EXPECT_TRUE(grupo->isEnabled());
    EXPECT_EQ(de<QLabel>(f, "LbClasDeudor")->text(), "Clase de Deudor Contributivo");
    f.DBNavigator->press(NavButton::Edit);
    caja->click();
    EXPECT_EQ(sub->text(), "");
    EXPECT_EQ(de<QLabel>(f, "lblClasDeudorSub")->text(), "");
    EXPECT_FALSE(grupo->isEnabled());
    EXPECT_EQ(de<QLabel>(f, "LbClasDeudor")->text(), "Clase de Deudor");
    // Enter from the box skips the disabled group
    tecla(caja, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), de<QLineEdit>(f, "Edctapro"));
    caja->click();
    tecla(caja, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), sub);
    // an unknown account leaves an empty name, no message
    auto* cli = de<QLineEdit>(f, "Edctacli");
    cli->setText("999");
    dejar(cli, sub);
    EXPECT_EQ(de<QLabel>(f, "LbNomctacli")->text(), "");
    EXPECT_EQ(dialogs->lastText(), "");
    f.DBNavigator->press(NavButton::Cancel);
}

TEST_F(ThirdPartyAccountingTabTest, PickersActOnlyWhileEditingAndAMissingScreenIsSaid)
{
    TTerceros& f = abrir();
    auto* cuenta = de<QLineEdit>(f, "Edctacli");
    cuenta->setFocus();
    tecla(cuenta, Qt::Key_Space, Qt::NoModifier, " ");  // a picker would wait here for the user
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(cuenta->text(), "130505");
    de<QToolButton>(f, "BtnTipoicaC")->click();
    EXPECT_EQ(dialogs->lastText(), "");
    f.DBNavigator->press(NavButton::Edit);
    for (const char* boton : {"BtnTipoicaC", "BtnCreeV", "BtnActComer"}) {
        dialogs->clear();
        de<QToolButton>(f, boton)->click();
        EXPECT_EQ(dialogs->lastText(), kVentanaNoDisponible) << boton;
    }
    f.DBNavigator->press(NavButton::Cancel);
}

TEST_F(ThirdPartyAccountingTabTest, EnterFromTheExemptionBoxGoesToTheListOrTheRegimeAndOnToTheNextVisibleTab)
{
    TTerceros& f = abrir();
    f.DBNavigator->press(NavButton::Edit);
    auto* exento = de<QCheckBox>(f, "ChkTerExento");
    tecla(exento, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), de<QComboBox>(f, "CboxExento"));
    exento->click();
    tecla(exento, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), de<QComboBox>(f, "CmbRegimen"));
    for (int p : {TTerceros::DatosFacturacion, TTerceros::DatosCartera, TTerceros::Internet, TTerceros::Transporte})
        f.PgTerceros->setTabVisible(p, false);
    tecla(de<QLineEdit>(f, "EdBaseRetIvaVta"), Qt::Key_Return);
    EXPECT_EQ(f.PgTerceros->currentIndex(), TTerceros::Mercadeo);
    f.DBNavigator->press(NavButton::Cancel);
}
