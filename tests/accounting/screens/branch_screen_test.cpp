// The branch screen driven offscreen: its boxes filled from the row and saved back, its
// pickers only while editing, its layout by freight mode and fiscal year, the system
// branch kept from deletion, the branch picker's answer and the change of current branch.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "accounting/datos_c.h"
#include "accounting/screens/branch_screen.h"
#include "core/forms/form_driver.h"
#include "core/forms/screen_registry.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/query.h"
#include "platform/db/sql_script.h"
#include "platform/widgets/db_field_editors.h"
#include "platform/widgets/db_grid.h"
#include "platform/widgets/db_navigator.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;
using data::DatasetState;
using data::NavButton;

namespace {

class BranchScreenTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(DatosCAux().IBCBDActual, R"(
            INSERT INTO CIUDANE (CIUDANEID, CODIGO, NOMBRE) VALUES (7, '05001', 'MEDELLIN');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (40, '1305', 'CLIENTES');
            INSERT INTO CONCEPTO (CONCID, CODIGO, DESCRIP) VALUES (60, 'FLE', 'FLETES');
            UPDATE SUCURSAL SET CIUDANEID = 7, CTACARCTAXCOB = 40, CONCEPTOFAC = 60, NOPLANOMIN = 'S' WHERE SUCID = 1;
            INSERT INTO SUCURSAL (SUCID, CODSUC, NOMSUC, PERBLOQ) VALUES (5, '05', 'SUR', '03');
            INSERT INTO VARIOS (VARIAB, CONTENIDO) VALUES ('GNOMESPECIFICOS1', 'PRINCIPAL');
        )");
        TGlobalC& g = GlobalC();
        g.gadmin = true;
        g.ganofis = "2016";
        g.gsucursal = 1;
        g.gcodsuc = "01";
        db::Query(DatosCAux().IBCBDAdmin, "INSERT INTO EMPRESAS (EMPRESAID, CODIGO, ULTSUC) VALUES (3, '01', 1)").exec();
        g.gempid = 3;
    }
    void TearDown() override { Screens::clear(); }

    TSucursal& abrir()
    {
        TSucursal& f = Screens::get<TSucursal>();
        mostrar(f);
        return f;
    }
    QString uno(const QString& sql) { return scalar(DatosCAux().IBCBDActual, sql); }
    data::Dataset& ds = DatosC().TSucursal;
};

}  // namespace

TEST_F(BranchScreenTest, TheRecordViewShowsTheBoxesOfTheRowAndSavesThemBack)
{
    TSucursal& f = abrir();
    EXPECT_EQ(f.windowTitle(), "Sucursales");
    ASSERT_TRUE(ds.locate("SUCID", 1));
    f.btnListaClick();
    ASSERT_FALSE(f.modoLista());
    EXPECT_EQ(f.EdCiudad->text(), "05001");
    EXPECT_EQ(f.lblciudad->text(), "MEDELLIN");
    EXPECT_EQ(f.cajaDe("CTACARCTAXCOB")->text(), "1305");
    EXPECT_EQ(f.findChild<QLabel*>("lbnomctactasxcob")->text(), "CLIENTES");
    EXPECT_EQ(f.cajaDe("CONCEPTOFAC")->text(), "FLE");
    EXPECT_EQ(f.Ednomepecificos->text(), "PRINCIPAL");
    EXPECT_TRUE(f.chkNoPlanoMin->isChecked());

    // a picker while browsing does nothing
    f.findChild<QToolButton*>("btnctactasxcob")->click();
    EXPECT_EQ(ds.state(), DatasetState::Browse);

    f.DBNavigator->press(NavButton::Edit);
    ASSERT_EQ(ds.state(), DatasetState::Edit);
    f.cajaDe("CTACARCTAXCOB")->setText("9999");
    f.DBNavigator->press(NavButton::Post);
    EXPECT_EQ(dialogs->lastText(), "La Cuenta 9999 no Existe!!");
    EXPECT_EQ(ds.state(), DatasetState::Edit);
    f.cajaDe("CTACARCTAXCOB")->clear();
    f.Edbodper->setText("01,02");
    tecla(f.Edbodper, Qt::Key_F11);
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    EXPECT_EQ(uno("SELECT COALESCE(CTACARCTAXCOB, 0) || '/' || CONCEPTOFAC FROM SUCURSAL WHERE SUCID = 1"), "0/60");
    EXPECT_EQ(SettingsStore::LeeVar("GBODEGASPER1"), "01,02");
    EXPECT_EQ(GlobalC().gBodegasPer, "01,02");  // the current branch
}

TEST_F(BranchScreenTest, ANewBranchStartsFromEmptyBoxesAndEnterSavesAfterTheWarehouses)
{
    TSucursal& f = abrir();
    ASSERT_TRUE(ds.locate("SUCID", 1));
    tecla(f.DBGdDatos, Qt::Key_Insert);
    ASSERT_EQ(ds.state(), DatasetState::Insert);
    EXPECT_EQ(f.EdCiudad->text(), "");
    EXPECT_EQ(f.cajaDe("CONCEPTOFAC")->text(), "");
    EXPECT_FALSE(f.chkNoPlanoMin->isChecked());
    EXPECT_TRUE(f.DBoperacion->parentWidget()->isHidden());  // no freight mode
    EXPECT_FALSE(f.paginadatos->isTabVisible(1));

    f.EdCampo1->setFocus();
    escribir("07");
    tecla(f.EdCampo1, Qt::Key_Return);
    escribir("norte");
    EXPECT_EQ(f.EdNombre->text(), "NORTE");
    tecla(f.EdNombre, Qt::Key_Return);
    tecla(f.EdDireccion, Qt::Key_Return);
    escribir("05001");
    tecla(f.EdCiudad, Qt::Key_Return);
    EXPECT_EQ(f.lblciudad->text(), "MEDELLIN");
    tecla(f.DBCiudad, Qt::Key_Return);
    tecla(f.EdTelefono, Qt::Key_Return);  // the health code is hidden: on to the folder
    EXPECT_EQ(QApplication::focusWidget(), f.Ednomepecificos);
    escribir("norte");
    tecla(f.Ednomepecificos, Qt::Key_Return);
    tecla(f.Edbodper, Qt::Key_Return);  // the last box saves
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    const QString id = uno("SELECT SUCID FROM SUCURSAL WHERE CODSUC = '07'");
    EXPECT_EQ(uno("SELECT NOMSUC || '/' || CIUDANEID FROM SUCURSAL WHERE CODSUC = '07'"), "NORTE/7");
    EXPECT_EQ(SettingsStore::LeeVar("GNOMESPECIFICOS" + id), "NORTE");
}

TEST_F(BranchScreenTest, FreightModeAndTheFiscalYearShapeTheScreen)
{
    SettingsStore::GrabaVar("GMODTRANS", "S");
    GlobalC().ganofis = "2017";
    TSucursal& f = abrir();
    EXPECT_TRUE(f.paginadatos->isTabVisible(1));
    EXPECT_TRUE(f.paginadatos->isTabVisible(2));
    EXPECT_FALSE(f.DBoperacion->parentWidget()->isHidden());
    EXPECT_TRUE(f.DBCodSalud->parentWidget()->isHidden());
    EXPECT_EQ(f.lbl3->text(), "Ret. Renta");
    EXPECT_EQ(f.lbl2->text(), "AutoRet.  Renta");

    ASSERT_TRUE(ds.locate("SUCID", 5));
    f.btnListaClick();
    f.DBNavigator->press(NavButton::Edit);
    f.EdCiudad->setText("05001");
    f.DBNavigator->press(NavButton::Post);
    EXPECT_EQ(dialogs->lastText(), "Debe asignar el Código de Operación de la Sucursal");
    EXPECT_EQ(QApplication::focusWidget(), f.DBoperacion);
}

TEST_F(BranchScreenTest, TheSystemBranchIsNotDeletedAndOthersNeedTheRight)
{
    TSucursal& f = abrir();
    ASSERT_TRUE(ds.locate("SUCID", 1));
    f.DBNavigator->press(NavButton::Delete);  // refused before any question
    EXPECT_EQ(dialogs->lastText(), "Registro de Sistema. No se puede Editar ni Borrar");
    EXPECT_EQ(uno("SELECT COUNT(*) FROM SUCURSAL WHERE SUCID = 1"), "1");
    EXPECT_FALSE(dialogs->pendingAnswers());
}

TEST_F(BranchScreenTest, PickerAnswerAndChangeOfCurrentBranch)
{
    alAparecerModal([](QWidget* w) {
        auto& s = *static_cast<TSucursal*>(w);
        ASSERT_TRUE(DatosC().TSucursal.locate("SUCID", 5));
        tecla(s.DBGdDatos, Qt::Key_Tab);
    });
    EXPECT_EQ(pick<TSucursal>(), std::optional<QString>("05"));

    TSucursal& f = abrir();
    ASSERT_TRUE(ds.locate("SUCID", 5));
    GlobalC().gsucpermitida = "01";
    f.btnAceptar->click();
    EXPECT_EQ(dialogs->lastText(), "El Usuario no tiene permiso para entrar a esta Sucursal ");
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(GlobalC().gsucursal, 1);

    GlobalC().gsucpermitida.clear();
    f.btnAceptar->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(GlobalC().gsucursal, 5);
    EXPECT_EQ(GlobalC().gperbloq, "03");
    EXPECT_EQ(scalar(DatosCAux().IBCBDAdmin, "SELECT ULTSUC FROM EMPRESAS WHERE EMPRESAID = 3"), "5");
}

TEST_F(BranchScreenTest, ClosingWhileEditingAsksAndARefusedSaveAlwaysSaysWhy)
{
    TSucursal& f = abrir();
    ASSERT_TRUE(ds.locate("SUCID", 5));
    f.btnListaClick();
    f.DBNavigator->press(NavButton::Edit);
    f.EdNombre->setText("SUR CAMBIADA");

    // "Cancelar": the record stays in edit with what was typed
    dialogs->answerCancel();
    EXPECT_FALSE(f.close());
    EXPECT_EQ(dialogs->lastText(), "El registro está en edición. ¿Desea grabar los cambios antes de cerrar?");
    EXPECT_EQ(ds.state(), DatasetState::Edit);
    EXPECT_EQ(f.EdNombre->text(), "SUR CAMBIADA");

    // "Sí" on a record the rules refuse: the reason shows and the screen stays open
    f.EdCiudad->setText("99999");
    dialogs->answerYes();
    EXPECT_FALSE(f.close());
    EXPECT_EQ(dialogs->lastText(), "Ciudad NO EXISTE!!!");
    EXPECT_EQ(ds.state(), DatasetState::Edit);

    // "No": the close drops the changes
    dialogs->answerNo();
    EXPECT_TRUE(f.close());
    EXPECT_EQ(uno("SELECT NOMSUC FROM SUCURSAL WHERE SUCID = 5"), "SUR");

    // a new branch whose code exists already: F11 says why nothing was saved
    mostrar(f);
    tecla(f.DBGdDatos, Qt::Key_Insert);
    ASSERT_EQ(ds.state(), DatasetState::Insert);
    f.EdCampo1->setText("05");
    f.EdNombre->setText("OTRA");
    f.EdCiudad->setText("05001");
    dialogs->clear();
    tecla(f.EdNombre, Qt::Key_F11);
    EXPECT_EQ(ds.state(), DatasetState::Insert);
    EXPECT_FALSE(dialogs->shown().empty());
    EXPECT_EQ(uno("SELECT COUNT(*) FROM SUCURSAL WHERE CODSUC = '05'"), "1");
}
