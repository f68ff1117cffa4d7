// The program from its installation folder to the main window, through its real windows
// offscreen: the login typed in, the branch and period accepted, the main window with the
// module's menu filtered by the user's rights and its toolbar, the change of module and of
// period, and the exit that asks first. A picture of the main window is kept under the
// build folder.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QToolBar>

#include "app/main_window/screens/principal_form.h"
#include "app/main_window/screens/program_screens.h"
#include "app/menu/global_m.h"
#include "app/startup/installation_fixture.h"
#include "app/startup/screens/branch_period_form.h"
#include "app/startup/screens/company_selection_form.h"
#include "app/startup/screens/current_period_form.h"
#include "app/startup/screens/password_form.h"
#include "app/startup/setting_dates.h"
#include "core/forms/form_driver.h"
#include "core/forms/screen_registry.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"
#include "support/db_helpers.h"

namespace qor {
namespace {

class MainWindowTest : public test::InstallationTest {
protected:
    void SetUp() override
    {
        InstallationTest::SetUp();
        usuarioEmpresa(40, "LUIS", "Clave2024x", {"C99", "C02", "C12", "A01"});
        usuarioEmpresa(41, "ANA", "Andina2026", {"ADM"});
        registrarPantallasInicio();
        // the customer-service window was seen today: no window of its own after login
        for (const char* usuid : {"40", "41"})
            ajusteEmpresa(QStringLiteral("GMOSTRARINFOSAC") + usuid, textoDeAjuste(QDate::currentDate()));
    }
    void TearDown() override { Screens::clear(); }

    // The login typed into its form, then the branch and period dialog accepted as shown.
    void entrarComo(const QString& usuario, const QString& clave)
    {
        test::alAparecerModal([=](QWidget* w) {
            auto* login = qobject_cast<TPassword*>(w);
            ASSERT_NE(login, nullptr) << w->objectName().toStdString();
            login->EdUsuario->setText(usuario);
            login->EdPassWord->setText(clave);
            test::alAparecerModal([](QWidget* s) {
                auto* suc = qobject_cast<TfrmSucPer*>(s);
                ASSERT_NE(suc, nullptr) << s->objectName().toStdString();
                suc->CBoxPeriodo->setCurrentIndex(3);
                suc->BtnAceptar->click();
            });
            login->BtnAceptar->click();
        });
    }
    QAction* accion(TPrincipalC& p, const char* nombre)
    {
        return p.menuBar()->findChild<QAction*>(QString::fromLatin1(nombre));
    }
};

TEST_F(MainWindowTest, FromTheInstallationFolderToTheMainWindowAndOut)
{
    TPrincipalC principal;
    ProgramStart inicio(ModoInicio{}, pantallasInicio(principal));
    entrarComo("LUIS", "Clave2024x");
    ASSERT_EQ(inicio.ejecutar(), ProgramStart::Fin::BucleEventos) << dialogs->lastText().toStdString();
    EXPECT_TRUE(test::auditLines().last().startsWith("E/S Entra a Módulo de CONTABILIDAD"));
    principal.show();
    QApplication::processEvents();

    EXPECT_EQ(principal.lblEmpresa->text(), "COMERCIAL ANDINA S.A.S.");
    EXPECT_EQ(principal.lblperiodo->text(), "MARZO - " + GlobalC().ganofis);
    EXPECT_EQ(principal.Label4->text(), "CONTABILIDAD");
    EXPECT_EQ(principal.panel[2]->text(), "USUARIO: LUIS");
    EXPECT_TRUE(principal.panel[1]->text().startsWith("SUCURSAL: "));
    EXPECT_EQ(principal.windowTitle(), "Sistema Contable Integrado Kalmet QOR 2026");
    EXPECT_EQ(principal.menuBar()->objectName(), "MainMenuContabilidad");
    // the menu filtered by LUIS's codes
    ASSERT_NE(accion(principal, "Terceros1"), nullptr);
    EXPECT_TRUE(accion(principal, "Terceros1")->isVisible());
    EXPECT_FALSE(accion(principal, "PlandeCuentas1")->isVisible());
    EXPECT_TRUE(accion(principal, "Periodo1")->isEnabled());
    // the module's toolbar alone, its buttons by right, screens not built disabled with why
    EXPECT_TRUE(principal.ToolBarContabilidad->isVisible());
    EXPECT_FALSE(principal.ToolBarCartera->isVisible());
    QAction* puc = principal.ToolBarContabilidad->findChild<QAction*>("tlbPUC");
    EXPECT_FALSE(puc->isVisible());
    QAction* terceros = principal.ToolBarContabilidad->findChild<QAction*>("tlbTerceros");
    EXPECT_TRUE(terceros->isVisible());
    EXPECT_FALSE(terceros->isEnabled());
    EXPECT_EQ(terceros->toolTip(), "Pantalla no disponible en esta versión");

    // the change of module installs the module's menu and toolbar
    GlobalM().Cartera1Click();
    QApplication::processEvents();
    EXPECT_EQ(principal.menuBar()->objectName(), "MainMenuCartera");
    EXPECT_EQ(principal.Label4->text(), "CARTERA");
    EXPECT_TRUE(principal.ToolBarCartera->isVisible());
    EXPECT_FALSE(principal.ToolBarContabilidad->isVisible());
    EXPECT_TRUE(principal.ToolBarCartera->findChild<QAction*>("Tlbbancos")->isVisible());

    // the change of period keeps the module's lock
    GlobalC().gPerBloqCar = "07";
    test::alAparecerModal([](QWidget* w) {
        auto* p = qobject_cast<TPeriodo*>(w);
        ASSERT_NE(p, nullptr);
        p->CBoxPeriodo->setCurrentIndex(5);
        p->BtnAceptar->click();
    });
    principal.aPeriodoExecute();
    EXPECT_EQ(principal.lblperiodo->text(), "MAYO - " + GlobalC().ganofis);
    EXPECT_EQ(GlobalC().gPerBloqCar, "07");

    // the exit asks; No keeps the program, Yes leaves it with the audit line
    dialogs->answerNo();
    principal.close();
    EXPECT_TRUE(principal.isVisible());
    EXPECT_EQ(dialogs->lastText(), "Salir del Programa");
    dialogs->answerYes();
    principal.close();
    EXPECT_FALSE(principal.isVisible());
    EXPECT_TRUE(test::auditLines().last().startsWith("E/S Sale de Módulo CARTERA"));
    EXPECT_EQ(SettingsStore::LeeVar("GMODULOACTIVOLUIS"), "CARTERA");
}

TEST_F(MainWindowTest, TheCompanyDialogOpensTheChosenCompanyOrGivesUp)
{
    writeInf("LISTADO=01");
    TPrincipalC principal;
    PantallasInicio p = pantallasInicio(principal);
    // left with its exit button: the start ends
    test::alAparecerModal([](QWidget* w) {
        auto* d = qobject_cast<TSelEmpresaSig*>(w);
        ASSERT_NE(d, nullptr) << w->objectName().toStdString();
        EXPECT_EQ(d->lblNombre->text(), "COMERCIAL ANDINA S.A.S.");
        EXPECT_EQ(d->lblArchivo->text(), "EMPRESA01.FDB");
        EXPECT_EQ(d->Label2->text(), "A26");
        d->btnSalir->click();
    });
    EXPECT_EQ(ProgramStart(ModoInicio{}, p).ejecutar(), ProgramStart::Fin::Error);

    // opened: the road goes on to the login
    test::alAparecerModal([this](QWidget* w) {
        auto* d = qobject_cast<TSelEmpresaSig*>(w);
        ASSERT_NE(d, nullptr);
        entrarComo("ANA", "Andina2026");
        d->btnAbrir->click();
    });
    GlobalC().gsalir = false;
    EXPECT_EQ(ProgramStart(ModoInicio{}, p).ejecutar(), ProgramStart::Fin::BucleEventos) << dialogs->lastText().toStdString();
    EXPECT_EQ(GlobalC().gnomusuario, "ANA");
    GlobalC().gsalir = true;  // closes without asking
    principal.close();
}

TEST_F(MainWindowTest, APictureOfTheMainWindow)
{
    TPrincipalC principal;
    ProgramStart inicio(ModoInicio{}, pantallasInicio(principal));
    entrarComo("ANA", "Andina2026");
    ASSERT_EQ(inicio.ejecutar(), ProgramStart::Fin::BucleEventos) << dialogs->lastText().toStdString();
    principal.resize(1280, 800);
    principal.show();
    QApplication::processEvents();
    const QString carpeta = QStringLiteral(QOR_SCREENSHOTS_DIR);
    ASSERT_TRUE(QDir().mkpath(carpeta));
    const QImage imagen = principal.grab().toImage();
    ASSERT_TRUE(imagen.save(carpeta + "/ventana_principal.png"));
    EXPECT_EQ(imagen.width(), 1280);
    GlobalC().gsalir = true;
    principal.close();
}

}  // namespace
}  // namespace qor
