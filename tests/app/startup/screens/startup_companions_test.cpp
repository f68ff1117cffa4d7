// The companions of the start driven offscreen: the sayings catalogue proposes its next
// code, the company list answers the chosen company and refuses changes, the
// customer-service window shows only the maker's data that are configured, the branch
// dialog keeps itself open on a refused branch, and the pause window closes by itself.

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTimer>
#include <QLabel>
#include <QPushButton>

#include "app/menu/menu_fixture.h"
#include "app/startup/screens/branch_period_form.h"
#include "app/startup/screens/companion_forms.h"
#include "app/startup/screens/company_list_form.h"
#include "app/startup/screens/sayings_form.h"
#include "core/forms/form_driver.h"
#include "core/forms/screen_registry.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "platform/data/navigator.h"
#include "platform/db/sql_script.h"
#include "platform/widgets/db_field_editors.h"
#include "support/db_helpers.h"

namespace qor {
namespace {

class StartupCompanionsTest : public test::MenuDbTest {
protected:
    void TearDown() override { Screens::clear(); }
};

TEST_F(StartupCompanionsTest, TheSayingsCatalogueNumbersANewSaying)
{
    EXPECT_EQ(TPiensa::siguienteCodigo(), "000001");
    db::runSqlScript(DatosCAux().IBCBDAdmin, "INSERT INTO PIENSA (CODPEN, AUTOR, DESPEN) VALUES ('000041', 'ANONIMO', 'x');");
    EXPECT_EQ(TPiensa::siguienteCodigo(), "000042");
    GlobalC().gadmin = true;
    TPiensa f;
    test::mostrar(f);
    EXPECT_EQ(f.windowTitle(), "Pensamientos");
    f.DBNavigatorClick(data::NavButton::Insert);
    EXPECT_EQ(f.TPiensaDS.field("CODPEN").asString(), "000042");
}

TEST_F(StartupCompanionsTest, TheCompanyListAnswersTheChosenCompanyAndChangesNothing)
{
    registerCompany(DatosCAux().IBCBDAdmin, "01", "UNO", "900", "UNO.FDB");
    registerCompany(DatosCAux().IBCBDAdmin, "02", "DOS", "800", "DOS.FDB");
    GlobalC().empresaActual.codigo = "02";
    TfrmListEmpresas f;
    test::mostrar(f);
    EXPECT_EQ(f.TEmpresas.recordCount(), 2);
    EXPECT_EQ(f.TEmpresas.field("CODIGO").asString().trimmed(), "02");  // the company shown by the caller
    f.DBNavigatorClick(data::NavButton::Insert);
    EXPECT_NE(f.TEmpresas.state(), data::DatasetState::Insert);
    f.btnExportaClick();
    EXPECT_EQ(GlobalC().gexporta, "02");
    EXPECT_EQ(f.gexporta2, "DOS");
    EXPECT_FALSE(f.isVisible());
    // the server of each company is shown only when it is not the installation's
    EXPECT_FALSE(f.EdServidor->isVisible());
}

TEST_F(StartupCompanionsTest, TheCustomerServiceWindowShowsOnlyTheConfiguredContactData)
{
    {
        TAsesoresQOR f;
        test::mostrar(f);
        EXPECT_EQ(f.windowTitle(), "Servicio al Cliente QOR");
        EXPECT_FALSE(f.lblTelefonos->isVisible());
        EXPECT_FALSE(f.btnWeb->isVisible());
        EXPECT_FALSE(f.btnCurso->isVisible());
        f.Btnaceptar->click();
        EXPECT_FALSE(f.isVisible());
    }
    SettingsStore::GrabaVarAd("GFABRICANTETELEFONOS", "601 555 0000");
    SettingsStore::GrabaVarAd("GFABRICANTEWEB", "https://soporte.example.invalid");
    TAsesoresQOR f;
    test::mostrar(f);
    EXPECT_TRUE(f.lblTelefonos->isVisible());
    EXPECT_TRUE(f.lblTelefonos->text().contains("601 555 0000"));
    EXPECT_TRUE(f.btnWeb->isVisible());
    EXPECT_EQ(f.btnWeb->text(), "https://soporte.example.invalid");
    EXPECT_FALSE(f.btnQuejas->isVisible());
    // a setting never starts a program: only web pages open
    EXPECT_FALSE(abrirPaginaFabricante("/usr/bin/xterm"));
    EXPECT_FALSE(abrirPaginaFabricante(""));
}

TEST_F(StartupCompanionsTest, TheBranchDialogStaysOpenOnARefusedBranch)
{
    registerCompany(DatosCAux().IBCBDAdmin, "01", "UNO", "900", "UNO.FDB");
    db::runSqlScript(company(), "INSERT INTO SUCURSAL (SUCID, CODSUC, NOMSUC) VALUES (8, '05', 'NORTE');");
    TGlobalC& g = GlobalC();
    g.gsucpermitida = "05";
    g.gsucursal = 1;
    g.gperiodo = "13";
    TfrmSucPer f;
    test::mostrar(f);
    EXPECT_EQ(f.windowTitle(), "Sucursal - Periodo");
    EXPECT_EQ(f.CBoxPeriodo->currentText(), "CIERRES");
    EXPECT_FALSE(f.cmbSucId->isVisible());
    f.BtnAceptar->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(f.gsucok());
    EXPECT_EQ(dialogs->lastText(), "El Usuario no tiene permiso para entrar a esta Sucursal ");
    f.cmbSucursal->setCurrentIndex(f.cmbSucursal->findText("NORTE"));
    EXPECT_EQ(f.cmbSucId->currentText(), "8");
    f.BtnAceptar->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(f.gsucok());
    EXPECT_EQ(g.gcodsuc, "05");
    EXPECT_EQ(g.gNomEspecificos, "ESPECIFICOS");
}

TEST_F(StartupCompanionsTest, ThePauseWindowClosesByItself)
{
    TPausa p;
    QTimer::singleShot(2000, &p, &QDialog::reject);  // never hangs the test
    QElapsedTimer reloj;
    reloj.start();
    EXPECT_EQ(p.exec(), QDialog::Accepted);
    EXPECT_LT(reloj.elapsed(), 1500);
}

}  // namespace
}  // namespace qor
