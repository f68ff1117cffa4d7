// The screen of third parties driven offscreen: it opens on the generic third party and
// answers a code as a picker (also for the chart of accounts and the menus); the search
// with its city filter, its active-only setting and its "not found"; the filter by type;
// the system rows; the per-user detail refusals; the values and tab hooks of an insert and
// the buttons below the tabs.

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "accounting/screens/accounting_menu_screens.h"
#include "accounting/screens/chart_of_accounts_screen.h"
#include "app/menu/global_m.h"
#include "core/forms/form_driver.h"
#include "core/forms/screen_registry.h"
#include "core/services/settings_store.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "parties/api/third_party_dialogs.h"
#include "parties/screens/parties_menu_screens.h"
#include "parties/screens/third_parties_screen.h"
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

class ThirdPartiesScreenTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        db::runSqlScript(DatosCAux().IBCBDActual, R"(
            INSERT INTO CIUDANE (CIUDANEID, CODIGO, NOMBRE) VALUES (7, '05001', 'MEDELLIN');
            INSERT INTO CIUDANE (CIUDANEID, CODIGO, NOMBRE) VALUES (8, '11001', 'BOGOTA');
            INSERT INTO ZONAS (ZONAID, CODIGO, NOMBRE) VALUES (2, 'N', 'NORTE');
            INSERT INTO USUARIOS (USUID, NOMBRE) VALUES (77, 'PEDRO');
            INSERT INTO TERCEROS (NIT, NITTRI, NOMBRE, CIUDANEID, CLIENTE, PROVEED, INACTIVO)
              VALUES ('10', '8001', 'ANA', 7, 'S', 'S', NULL);
            INSERT INTO TERCEROS (NIT, NITTRI, NOMBRE, CIUDANEID, CLIENTE, PROVEED, INACTIVO)
              VALUES ('20', '8002', 'ANDRES', 8, 'S', 'N', 'S');
            INSERT INTO TERCEROS (NIT, NITTRI, NOMBRE, CLIENTE, PROVEED) VALUES ('30', '8003', 'ANTONIO', 'N', 'S');
        )");
        TGlobalC& g = GlobalC();
        g.gadmin = true;
        g.gusuario = "77";
        g.gnomusuario = "PEDRO";
    }
    void TearDown() override { Screens::clear(); }

    TTerceros& abrir()
    {
        TTerceros& f = Screens::get<TTerceros>();
        mostrar(f);
        return f;
    }
    static void buscar(TTerceros& f, const QString& texto)
    {
        f.EdBuscar->setText(texto);
        f.bbtnBuscar->click();
    }
    QString nits()
    {
        QStringList l;
        for (ds.first(); !ds.eof(); ds.next()) l << ds.field("NIT").asString();
        return l.join(',');
    }
    static QStringList columnas(const QComboBox* c)
    {
        QStringList l;
        for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
        return l;
    }
    static void conceder(const char* codigo)
    {
        db::runSqlScript(DatosCAux().IBCBDActual,
                         QString("INSERT INTO DEUSUARIOS (USUID, CODIGO) VALUES ('77', '%1');").arg(codigo));
    }
    static void comoUsuario()
    {
        GlobalC().gadmin = false;
        // what the screen needs to be usable at all
        for (const char* c : {"101", "102", "104", "106"}) conceder(c);
    }
    QString uno(const QString& sql) { return scalar(DatosCAux().IBCBDActual, sql); }
    data::Dataset& ds = DatosF().TTerceros;
};

}  // namespace

TEST_F(ThirdPartiesScreenTest, ItOpensOnTheGenericThirdPartyAndThePickerAnswersItsCode)
{
    TTerceros& f = abrir();
    EXPECT_EQ(f.windowTitle(), "Terceros");
    EXPECT_EQ(f.lbltitulo->text(), "Terceros ");
    EXPECT_EQ(nits(), "00");
    EXPECT_EQ(f.cboxBuscar->currentText(), "Nombre");
    EXPECT_EQ(columnas(f.cboxBuscar), QStringList({"Código", "NIT", "Nombre", "Zona", "Dirección", "NIT-Código",
                                                   "Clasificación"}));
    EXPECT_EQ(f.PgTerceros->count(), 11);
    EXPECT_EQ(f.PgTerceros->tabText(TTerceros::Sarlaft), "SARLAFT");
    EXPECT_FALSE(f.PgTerceros->isTabVisible(TTerceros::ServPublicos));  // no utility billing
    GlobalC().gexporta = "X";
    EXPECT_EQ(QApplication::focusWidget(), f.EdBuscar);
    tecla(f.EdBuscar, Qt::Key_Tab);
    EXPECT_EQ(GlobalC().gexporta, "00");
    EXPECT_FALSE(f.isVisible());

    // the route consecutive adds its search column and the rows carry their zone and consecutive
    Screens::clear();
    SettingsStore::GrabaVar("GCHKFACTURARCONSRUTA_SP", "S");
    db::runSqlScript(DatosCAux().IBCBDActual, "UPDATE TERCEROS SET ZONA1 = 2, CONSRUTA = '007' WHERE NIT = '10';");
    TTerceros& g = abrir();
    EXPECT_EQ(g.cboxBuscar->count(), 8);
    EXPECT_EQ(g.cboxBuscar->itemText(7), "Zona-Cons. Ruta");
    g.cboxBuscar->setCurrentIndex(7);
    buscar(g, "N0");
    EXPECT_EQ(nits(), "10");
    EXPECT_EQ(ds.field("ZONACONSEC").asString(), "N007");
    EXPECT_EQ(g.lbltitulo->text(), "Modo Filtrado: ZONA:CONSRUTA=N0");
}

TEST_F(ThirdPartiesScreenTest, TheMenusAndTheChartOfAccountsPickThroughTheScreen)
{
    registrarPantallasTerceros();
    EXPECT_TRUE(GlobalM().acciones.hasScreen("TTerceros"));
    const PantallasDelPlan antes = pantallasDelPlan();
    registrarPantallasContabilidad();
    alAparecerModal([](QWidget* w) {
        EXPECT_EQ(w->objectName(), "TTerceros");
        auto* f = static_cast<TTerceros*>(w);
        buscar(*f, "ANT");
        tecla(f->DBGdDatos, Qt::Key_Tab);
    });
    EXPECT_EQ(pantallasDelPlan().terceros(), std::optional<QString>("30"));
    pantallasDelPlan() = antes;
}

TEST_F(ThirdPartiesScreenTest, ASearchWithoutMatchBringsBackThePreviousRowsAndTitle)
{
    TTerceros& f = abrir();
    buscar(f, "AN");
    EXPECT_EQ(nits(), "10,20,30");
    EXPECT_EQ(f.lbltitulo->text(), "Modo Filtrado: NOMBRE=AN");
    buscar(f, "ZZ'%");
    EXPECT_EQ(dialogs->lastText(), "Tercero no Encontrado!!!");
    EXPECT_EQ(nits(), "10,20,30");
    EXPECT_EQ(f.lbltitulo->text(), "Modo Filtrado: NOMBRE=AN");
}

TEST_F(ThirdPartiesScreenTest, TheUsersCitiesAndTheActiveOnlySettingNarrowEverySearch)
{
    GlobalF().gfiltrociudades = "05001,11001";
    TTerceros& f = abrir();
    buscar(f, "*");
    EXPECT_EQ(nits(), "10,20");
    SettingsStore::GrabaVar("GTERACTPEDRO", "S");
    buscar(f, "*");
    EXPECT_EQ(nits(), "10");
}

TEST_F(ThirdPartiesScreenTest, TheTypeFilterListsTheThirdPartiesOfEveryTickedRoleAndARefusedItemChangesNothing)
{
    TTerceros& f = abrir();
    ASSERT_EQ(f.itemsFiltroTipo.size(), 10u);
    EXPECT_FALSE(f.itemsFiltroTipo[6]->isVisible());  // "Tenedor": only with the transport module
    f.itemsFiltroTipo[0]->trigger();                  // Cliente
    EXPECT_EQ(nits(), "10,20");
    f.itemsFiltroTipo[2]->trigger();  // Proveedor
    EXPECT_EQ(nits(), "10");

    comoUsuario();
    f.itemsFiltroTipo[0]->trigger();  // no permission D85: the tick and the rows stay
    EXPECT_TRUE(f.itemsFiltroTipo[0]->isChecked());
    EXPECT_EQ(nits(), "10");
    EXPECT_TRUE(dialogs->lastText().endsWith("No Válida para el Usuario"));
}

TEST_F(ThirdPartiesScreenTest, SystemRowsAreNeitherDeletedNorReidentified)
{
    TTerceros& f = abrir();
    buscar(f, "*");
    for (const char* codigo : {"00", "ANULA"}) {
        ASSERT_TRUE(ds.locate("NIT", QString(codigo)));
        f.DBNavigator->press(NavButton::Delete);
        EXPECT_EQ(dialogs->shown().back().kind, ui::MessageKind::Information);
        EXPECT_EQ(dialogs->lastText(), "Registro de Sistema. No se puede Borrar");
    }
    EXPECT_EQ(uno("SELECT COUNT(*) FROM TERCEROS"), "5");

    ASSERT_TRUE(ds.locate("NIT", QString("ANULA")));
    f.DBNavigator->press(NavButton::Edit);
    ASSERT_EQ(ds.state(), DatasetState::Edit);
    for (ui::DBEdit* e : {f.EdCampo1, f.DBNitTri, f.DBNombre}) EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
    EXPECT_FALSE(f.cmbTipoDoc->isHidden());
    EXPECT_EQ(ds.field("FECHACT").asDate(), QDate::currentDate());
    f.DBNavigator->press(NavButton::Cancel);
    ASSERT_TRUE(ds.locate("NIT", QString("10")));
    f.DBNavigator->press(NavButton::Edit);
    for (ui::DBEdit* e : {f.EdCampo1, f.DBNitTri, f.DBNombre}) EXPECT_FALSE(e->isReadOnly());
    f.DBNavigator->press(NavButton::Cancel);
    EXPECT_TRUE(f.cmbTipoDoc->isHidden());
}

TEST_F(ThirdPartiesScreenTest, UsersRefusedTheDetailStayInTheListButStillPick)
{
    SettingsStore::GrabaVar("GNOINFTERCPEDRO", "S");
    TTerceros& f = abrir();
    EXPECT_TRUE(f.GridExcel->isHidden());
    EXPECT_EQ(f.DBGdDatos->model()->columnCount(), 3);  // no telephone nor address
    f.btnListaClick();
    EXPECT_TRUE(f.modoLista());
    tecla(f.DBGdDatos, Qt::Key_Return);
    EXPECT_TRUE(f.modoLista());
    EXPECT_TRUE(dialogs->shown().empty());
    GlobalC().gexporta.clear();
    tecla(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(GlobalC().gexporta, "00");

    SettingsStore::GrabaVar("GNOINFTERCPEDRO", "N");
    comoUsuario();
    conceder("XC7");
    TTerceros& g = abrir();
    g.btnListaClick();
    EXPECT_TRUE(g.modoLista());
    EXPECT_EQ(dialogs->lastText(), "Este Usuario No tiene Permiso para ver detalle del Tercero");
}

TEST_F(ThirdPartiesScreenTest, AnInsertClearsTheTabsAndHandsThemTheNewThirdPartysValues)
{
    SettingsStore::GrabaVar("GZONAPEDRO", "N");
    TTerceros& f = abrir();
    QStringList llamadas;
    ValoresNuevoTercero recibidos;
    f.registrarPestana({.limpiar = [&] { llamadas << "limpiar"; },
                        .alInsertar = [&](const ValoresNuevoTercero& v) { llamadas << "insertar"; recibidos = v; },
                        .mostrar = [&] { llamadas << "mostrar"; },
                        .habilitar = [&](bool editando, bool permiso) {
                            llamadas << QString("habilitar %1 %2").arg(editando).arg(permiso);
                        }});
    f.DBNavigator->press(NavButton::Insert);
    ASSERT_EQ(ds.state(), DatasetState::Insert);
    EXPECT_FALSE(f.modoLista());
    // the detail shows the current row (cleared, then filled) before the insert clears it
    EXPECT_EQ(llamadas, QStringList({"limpiar", "mostrar", "limpiar", "insertar", "habilitar 1 1"}));
    EXPECT_EQ(recibidos.ciudad.codigo, "00");
    EXPECT_EQ(recibidos.clasificacion.nombre, "SIN CLASIFICACION");
    EXPECT_EQ(recibidos.zona.codigo, "N");
    EXPECT_EQ(recibidos.zona.nombre, "NORTE");
    EXPECT_EQ(f.cmbTipoDoc->currentText(), "CEDULA");
    EXPECT_EQ(f.cmbTipoDoc->count(), 10);  // no "RIF" without GFCCONTROL
    llamadas.clear();
    f.DBNavigator->press(NavButton::Cancel);
    EXPECT_EQ(llamadas, QStringList({"limpiar", "mostrar", "habilitar 0 0"}));

    // without the user's zone, the zone of ZONAID 1
    SettingsStore::GrabaVar("GZONAPEDRO", "");
    f.DBNavigator->press(NavButton::Insert);
    EXPECT_EQ(recibidos.zona.codigo, "00");
    f.DBNavigator->press(NavButton::Cancel);
}

TEST_F(ThirdPartiesScreenTest, TheButtonsBelowTheTabsRunTheScriptAndTheEmailDialog)
{
    TTerceros& f = abrir();
    f.btnDatosAdicionales->click();  // no script: nothing else happens
    EXPECT_EQ(GlobalC().gFsPar1, "1");
    EXPECT_EQ(GlobalC().gFsPar3, "ADIC");
    f.btnVerificarEmail->click();
    EXPECT_EQ(dialogs->lastText(), "La verificación de datos por E-mail no está disponible en esta versión");
    int veces = 0;
    dialogosTerceros().verificarEmail = [&] { ++veces; };
    f.btnVerificarEmail->click();
    EXPECT_EQ(veces, 1);
    dialogosTerceros().verificarEmail = nullptr;
}
