// The funding-source screen driven offscreen: Enter in the description, the system
// source "00", and a new source typed field by field.

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QPushButton>

#include "accounting/datos_c.h"
#include "accounting/screens/funding_sources_screen.h"
#include "core/forms/form_driver.h"
#include "core/forms/screen_registry.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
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

class FundingSourcesScreenTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        GlobalC().gadmin = true;
    }
    void TearDown() override { Screens::clear(); }
    QString uno(const QString& sql) { return scalar(DatosCAux().IBCBDActual, sql); }
    data::Dataset& ds = DatosC().TRecurso;
};

}  // namespace

TEST_F(FundingSourcesScreenTest, EnterInTheDescriptionBreaksTheLineUnlessAtItsStart)
{
    TFuenteRec& f = Screens::get<TFuenteRec>();
    mostrar(f);
    EXPECT_EQ(f.windowTitle(), "Fuentes de Recurso");
    tecla(f.DBGdDatos, Qt::Key_Insert);
    ASSERT_EQ(QApplication::focusWidget(), f.EdCampo1);
    escribir("sgp");
    tecla(f.EdCampo1, Qt::Key_Return);
    escribir("regalias");
    tecla(f.DBNombre, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), f.DBDescripcion);
    escribir("Primera");
    tecla(f.DBDescripcion, Qt::Key_Return);
    escribir("Segunda");
    EXPECT_EQ(f.DBDescripcion->toPlainText(), "Primera\nSegunda");
    EXPECT_EQ(ds.state(), DatasetState::Insert);  // not saved
    f.DBDescripcion->moveCursor(QTextCursor::Start);
    tecla(f.DBDescripcion, Qt::Key_Return);
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    EXPECT_EQ(uno("SELECT FUENCODIGO || '/' || FUENNOMBRE || '/' || FUENDESCRIPCION FROM FUENTEREC WHERE FUENTERECID > 1"),
              "SGP/REGALIAS/Primera\nSegunda");

    // the system source is neither edited nor deleted
    f.EdBuscar->setText("*");
    f.bbtnBuscar->click();
    ASSERT_TRUE(ds.locate("FUENCODIGO", QString("00")));
    f.btnListaClick();
    for (NavButton b : {NavButton::Edit, NavButton::Delete}) {
        dialogs->clear();
        f.DBNavigator->press(b);
        EXPECT_EQ(dialogs->lastText(), "Registro de Sistema. No se puede Editar ni Borrar");
        EXPECT_EQ(ds.state(), DatasetState::Browse);
    }
    EXPECT_EQ(uno("SELECT COUNT(*) FROM FUENTEREC"), "2");
}
