// The cost-centre screen driven offscreen: a new centre typed field by field with its
// closing accounts, the account display, the system centre's protection, the search by
// description as typed, and the picker's answer.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "accounting/datos_c.h"
#include "accounting/screens/cost_centres_screen.h"
#include "core/forms/form_driver.h"
#include "core/forms/screen_registry.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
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

class CostCentresScreenTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(DatosCAux().IBCBDActual, R"(
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (1, '360505.01', 'UTILIDAD DEL EJERCICIO');
            INSERT INTO PLANCUENTAS (PUCID, CODIGO, NOMBRE) VALUES (2, '361005.01', 'PERDIDA DEL EJERCICIO');
            INSERT INTO CENTROS (CENID, NRO, DESCRIP, CTAUTILCC) VALUES (2, '10', 'VENTAS NORTE', 1);
            INSERT INTO CENTROS (CENID, NRO, DESCRIP) VALUES (3, '20', 'Ventas sur');
            ALTER SEQUENCE CENID_GEN RESTART WITH 10;
        )");
        GlobalC().gadmin = true;
    }
    void TearDown() override { Screens::clear(); }

    TCentros& abrir()
    {
        TCentros& f = Screens::get<TCentros>();
        mostrar(f);
        return f;
    }
    static QString codigos()
    {
        data::Dataset& ds = DatosC().TCentros;
        QStringList l;
        for (ds.first(); !ds.eof(); ds.next()) l << ds.field("NRO").asString();
        return l.join(',');
    }
    static void buscar(TCentros& f, const QString& texto)
    {
        f.EdBuscar->setText(texto);
        f.bbtnBuscar->click();
    }
    QString uno(const QString& sql) { return scalar(DatosCAux().IBCBDActual, sql); }
    data::Dataset& ds = DatosC().TCentros;
};

}  // namespace

TEST_F(CostCentresScreenTest, ANewCentreIsTypedFieldByFieldWithItsClosingAccounts)
{
    TCentros& f = abrir();
    EXPECT_EQ(f.windowTitle(), "Centros de Costos");
    EXPECT_EQ(codigos(), "00,10,20");
    tecla(f.DBGdDatos, Qt::Key_Insert);
    ASSERT_EQ(ds.state(), DatasetState::Insert);
    ASSERT_EQ(QApplication::focusWidget(), f.EdCampo1);
    escribir("30");
    tecla(f.EdCampo1, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.DBDescrip);
    escribir("bodega");
    EXPECT_EQ(f.DBDescrip->text(), "BODEGA");  // upper case as typed
    tecla(f.DBDescrip, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f.Edctautilcc);
    escribir("360505.01");
    tecla(f.Edctautilcc, Qt::Key_Return);  // leaving the entry shows the account's name
    EXPECT_EQ(f.lbctautilcc->text(), "UTILIDAD DEL EJERCICIO");
    EXPECT_EQ(QApplication::focusWidget(), f.Edctaperejecc);
    escribir("361005.01");
    tecla(f.Edctaperejecc, Qt::Key_Return);  // Enter in the last entry saves
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    EXPECT_EQ(uno("SELECT DESCRIP || '/' || CTAUTILCC || '/' || CTAPEREJECC FROM CENTROS WHERE NRO = '30'"), "BODEGA/1/2");
    EXPECT_EQ(f.Edctaperejecc->text(), "361005.01");  // shown as stored
    EXPECT_EQ(f.lbctaperejecc->text(), "PERDIDA DEL EJERCICIO");

    // another centre right away; an unknown account keeps what was typed for correction
    f.DBNavigator->press(NavButton::Insert);
    EXPECT_EQ(f.Edctautilcc->text(), "");
    f.EdCampo1->setFocus();
    escribir("40");
    f.Edctautilcc->setFocus();
    escribir("999");
    tecla(f.Edctautilcc, Qt::Key_F11);
    EXPECT_EQ(dialogs->lastText(), "Cuenta de utilidad NO EXISTE!!!");
    EXPECT_EQ(ds.state(), DatasetState::Insert);
    EXPECT_EQ(f.Edctautilcc->text(), "999");
    EXPECT_EQ(QApplication::focusWidget(), f.Edctautilcc);
    f.Edctautilcc->clear();
    tecla(f.Edctautilcc, Qt::Key_F11);
    EXPECT_EQ(uno("SELECT COUNT(*) FROM CENTROS WHERE NRO = '40'"), "1");
}

TEST_F(CostCentresScreenTest, TheSystemCentreIsNotDeletedNorRecoded)
{
    TCentros& f = abrir();
    ASSERT_TRUE(ds.locate("NRO", QString("00")));
    f.DBNavigator->press(NavButton::Delete);  // refused before any question
    EXPECT_EQ(dialogs->shown().back().kind, ui::MessageKind::Information);
    EXPECT_EQ(dialogs->lastText(), "Registro de Sistema. No se puede Editar ni Borrar");
    f.DBNavigator->press(NavButton::Edit);
    EXPECT_TRUE(f.EdCampo1->isReadOnly());
    EXPECT_EQ(QApplication::focusWidget(), f.DBDescrip);
    f.DBNavigator->press(NavButton::Cancel);
    EXPECT_FALSE(f.EdCampo1->isReadOnly());
    ASSERT_TRUE(ds.locate("NRO", QString("10")));
    f.btnListaClick();  // the record view shows the centre's accounts
    EXPECT_EQ(f.Edctautilcc->text(), "360505.01");
    EXPECT_EQ(f.lbctautilcc->text(), "UTILIDAD DEL EJERCICIO");
    f.DBNavigator->press(NavButton::Edit);
    EXPECT_FALSE(f.EdCampo1->isReadOnly());
    f.DBNavigator->press(NavButton::Cancel);
    EXPECT_EQ(uno("SELECT COUNT(*) FROM CENTROS"), "3");
}

TEST_F(CostCentresScreenTest, TheSearchTakesTheTextAsTypedAndThePickerAnswersTheCode)
{
    TCentros& f = abrir();
    f.cboxBuscar->setCurrentIndex(1);  // by description
    buscar(f, "VEN");
    EXPECT_EQ(codigos(), "10");  // "Ventas sur" does not begin with "VEN"
    EXPECT_EQ(f.lbltitulo->text(), "Modo Filtrado: DESCRIP=VEN");
    buscar(f, "ZZ");
    EXPECT_EQ(dialogs->lastText(), "Dato no Encontrado!!!");
    EXPECT_EQ(codigos(), "10");  // the previous list
    buscar(f, "*");
    EXPECT_EQ(codigos(), "00,10,20");  // every centre, by description
    f.close();

    alAparecerModal([](QWidget* w) {
        auto& p = *static_cast<TCentros*>(w);
        ASSERT_TRUE(DatosC().TCentros.locate("NRO", QString("20")));
        tecla(p.DBGdDatos, Qt::Key_Tab);
    });
    EXPECT_EQ(pick<TCentros>(), std::optional<QString>("20"));
}
