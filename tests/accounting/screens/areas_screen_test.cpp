// The areas screen driven offscreen: the prefixes of an area chosen in the prefix dialog
// (only while the area is edited), the search with its own message and blank choice, and
// the registration of the accounting masters' screens with the menus.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "accounting/datos_c.h"
#include "accounting/screens/accounting_menu_screens.h"
#include "accounting/screens/areas_screen.h"
#include "accounting/screens/chart_of_accounts_screen.h"
#include "app/menu/global_m.h"
#include "core/forms/form_driver.h"
#include "core/forms/screen_registry.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/screens/prefix_selection_dialog.h"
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

class AreasScreenTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(DatosCAux().IBCBDActual, R"(
            INSERT INTO PREFIJO (CODPREFIJO, DESPREFIJO) VALUES ('FV', 'FACTURAS');
            INSERT INTO AREAD (AREADID, CODAREAD, NOMAREAD, CODPREFIJO) VALUES (2, '01', 'VENTAS', 'FV,ND');
        )");
        GlobalC().gadmin = true;
    }
    void TearDown() override { Screens::clear(); }

    TAread& abrir()
    {
        TAread& f = Screens::get<TAread>();
        mostrar(f);
        return f;
    }
    // Ticks or unticks the prefixes in the dialog, then presses the button.
    static void enDialogo(QStringList cambiar, QPushButton* TSelecPrefijos::*boton, QStringList* marcados = nullptr)
    {
        alAparecerModal([=](QWidget* w) {
            auto& d = *static_cast<TSelecPrefijos*>(w);
            for (int i = 0; i < d.ListaPrefijos->count(); ++i) {
                QListWidgetItem* item = d.ListaPrefijos->item(i);
                const QString codigo = item->text().left(2).trimmed();
                if (marcados && item->checkState() == Qt::Checked) *marcados << codigo;
                if (cambiar.contains(codigo))
                    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            }
            (d.*boton)->click();
        });
    }
    data::Dataset& ds = DatosC().TAread;
};

}  // namespace

TEST_F(AreasScreenTest, ThePrefixesAreChosenInTheDialogWhileTheAreaIsEdited)
{
    TAread& f = abrir();
    EXPECT_EQ(f.windowTitle(), "Areas Administrativas ");
    ASSERT_TRUE(ds.locate("CODAREAD", QString("01")));
    f.btnListaClick();
    f.btnPrefijo->click();  // browsing: no dialog
    EXPECT_EQ(Screens::find<TSelecPrefijos>(), nullptr);

    f.DBNavigator->press(NavButton::Edit);
    QStringList marcados;
    enDialogo({"ND", "XC"}, &TSelecPrefijos::BtnAceptar, &marcados);
    f.btnPrefijo->click();
    EXPECT_EQ(marcados, QStringList({"FV", "ND"}));  // the area's list came ticked
    EXPECT_EQ(f.DBPrefijo->text(), "FV,XC");
    enDialogo({"FV"}, &TSelecPrefijos::BtnCancelar);
    tecla(f.DBPrefijo, Qt::Key_Space);
    EXPECT_EQ(f.DBPrefijo->text(), "FV,XC");  // cancelled: as it was
    EXPECT_EQ(GlobalC().gexporta, "");
    tecla(f.DBPrefijo, Qt::Key_Return);  // the last field saves
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    EXPECT_EQ(scalar(DatosCAux().IBCBDActual, "SELECT CODPREFIJO FROM AREAD WHERE AREADID = 2"), "FV,XC");
}

TEST_F(AreasScreenTest, TheSearchHasItsOwnMessageAndTheBlankChoiceKeepsTheColumn)
{
    TAread& f = abrir();
    f.cboxBuscar->setCurrentIndex(1);
    f.cboxBuscarClick();
    f.cboxBuscar->setCurrentIndex(2);  // the blank entry
    f.cboxBuscarClick();
    EXPECT_EQ(f.cboxBuscar->currentIndex(), 1);
    f.EdBuscar->setText("VEN");
    f.bbtnBuscar->click();
    EXPECT_EQ(ds.recordCount(), 1);
    EXPECT_EQ(f.lbltitulo->text(), "Modo Filtrado: NOMAREAD=VEN");
    f.EdBuscar->setText("ZZ");
    f.bbtnBuscar->click();
    EXPECT_EQ(dialogs->lastText(), "Area no Encontrada!!!");
    EXPECT_EQ(ds.recordCount(), 1);
}

TEST_F(AreasScreenTest, TheMastersJoinTheMenusAndTheChartsPickers)
{
    const PantallasDelPlan antes = pantallasDelPlan();
    registrarPantallasContabilidad();
    const menu::MenuActions& a = GlobalM().acciones;
    for (const char* pantalla : {"TPlanCuentas", "TCentros", "TAread", "TFuenteRec", "TImagenes", "TSucursal", "TPrefijo",
                                 "TConsecutivos"})
        EXPECT_TRUE(a.hasScreen(pantalla)) << pantalla;

    alAparecerModal([](QWidget* w) {
        EXPECT_EQ(w->objectName(), "TAread");
        ASSERT_TRUE(DatosC().TAread.locate("CODAREAD", QString("01")));
        tecla(static_cast<TAread*>(w)->DBGdDatos, Qt::Key_Tab);
    });
    EXPECT_EQ(pantallasDelPlan().areas(), std::optional<QString>("01"));
    pantallasDelPlan() = antes;
}
