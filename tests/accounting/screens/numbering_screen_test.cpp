// The numbering screen driven offscreen: the series of the opening menu's codes and of the
// current branch, corrections by an authorised user only, and no insert nor delete.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include "accounting/datos_c.h"
#include "accounting/screens/numbering_screen.h"
#include "core/forms/form_driver.h"
#include "core/forms/screen_registry.h"
#include "core/services/document_numbering.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "platform/db/sql_script.h"
#include "platform/widgets/db_field_editors.h"
#include "platform/widgets/db_navigator.h"
#include "support/db_helpers.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;
using data::DatasetState;
using data::NavButton;

namespace {

class NumberingScreenTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(DatosCAux().IBCBDActual, R"(
            INSERT INTO SUCURSAL (SUCID, CODSUC, NOMSUC) VALUES (2, '02', 'NORTE');
            INSERT INTO CONSECUTIVO (SUCID, CODCOMP, CODPREFIJO, CONSECUTIVO) VALUES (1, 'FV', '01', '000120');
            INSERT INTO CONSECUTIVO (SUCID, CODCOMP, CODPREFIJO, CONSECUTIVO) VALUES (1, 'RC', '01', '0044');
            INSERT INTO CONSECUTIVO (SUCID, CODCOMP, CODPREFIJO, CONSECUTIVO) VALUES (2, 'FV', '01', '000900');
            INSERT INTO USUARIOS (USUID, NOMBRE) VALUES ('77', 'PEDRO');
            INSERT INTO OPERACION (CODIGO, DESCRIPCION) VALUES ('232', 'Modificar Consecutivos');
        )");
        TGlobalC& g = GlobalC();
        g.gsucursal = 1;
        g.gcodsuc = "01";
        g.gcompval = "FV,DV,RS,PV,CT,NE";
    }
    void TearDown() override { Screens::clear(); }
    QStringList filas()
    {
        QStringList l;
        for (ds.first(); !ds.eof(); ds.next()) l << ds.field("CODCOMP").asString() + ds.field("CONSECUTIVO").asString();
        return l;
    }
    data::Dataset& ds = DatosC().TConsecutivo;
};

}  // namespace

TEST_F(NumberingScreenTest, ShowsTheMenuCodesOfTheCurrentBranch)
{
    TConsecutivos& f = Screens::get<TConsecutivos>();
    mostrar(f);
    EXPECT_EQ(filas(), QStringList{"FV000120"});
    f.close();
    GlobalC().gsucursal = 2;
    mostrar(f);
    EXPECT_EQ(filas(), QStringList{"FV000900"});
    f.close();
    GlobalC().gcompval.clear();
    GlobalC().gsucursal = 1;
    mostrar(f);
    EXPECT_EQ(filas(), (QStringList{"FV000120", "RC0044"}));
    f.EdBuscar->setText("X");
    f.bbtnBuscar->click();
    EXPECT_EQ(dialogs->lastText(), "Consecutivo no Encontrado!!!");
    EXPECT_EQ(filas().size(), 2);
}

TEST_F(NumberingScreenTest, OnlyAnAuthorisedUserCorrectsAndSeriesAreNeitherAddedNorDeleted)
{
    TGlobalC& g = GlobalC();
    g.gadmin = false;
    g.gusuario = "77";
    g.gnomusuario = "PEDRO";
    TConsecutivos& f = Screens::get<TConsecutivos>();
    mostrar(f);
    f.DBNavigator->press(NavButton::Insert);
    f.DBNavigator->press(NavButton::Delete);
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    EXPECT_EQ(scalar(DatosCAux().IBCBDActual, "SELECT COUNT(*) FROM CONSECUTIVO"), "3");
    EXPECT_TRUE(dialogs->shown().empty());  // refused without a message

    f.DBNavigator->press(NavButton::Edit);
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    EXPECT_EQ(dialogs->lastText(), "Operación de Modificar Consecutivos No Válida para el Usuario");

    db::runSqlScript(DatosCAux().IBCBDActual, "INSERT INTO DEUSUARIOS (USUID, CODIGO) VALUES ('77', '232');");
    f.DBNavigator->press(NavButton::Edit);
    ASSERT_EQ(ds.state(), DatasetState::Edit);
    f.EdConsecutivo->setFocus();
    f.EdConsecutivo->selectAll();
    escribir("000100");
    tecla(f.EdConsecutivo, Qt::Key_F11);
    EXPECT_EQ(ds.state(), DatasetState::Browse);
    EXPECT_EQ(DocumentNumbering::consec("FV", "01"), "000101");
}
