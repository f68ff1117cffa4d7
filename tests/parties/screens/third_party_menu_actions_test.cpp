// The actions of the screen of third parties driven offscreen: the report buttons behind
// "XH2", the focus after an item whether its permission was granted or not, the items that
// need a third party on an empty list, the seller item of customers only, the windows of
// other areas through their hooks, and the sites screen opened from its item.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

#include "core/forms/form_driver.h"
#include "core/forms/screen_registry.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "parties/api/third_party_movement_reports.h"
#include "parties/api/third_party_windows.h"
#include "parties/screens/sites_screen.h"
#include "parties/screens/third_parties_screen.h"
#include "platform/data/dataset.h"
#include "platform/db/sql_script.h"
#include "platform/paths/program_folder.h"
#include "platform/widgets/db_field_editors.h"
#include "platform/widgets/db_grid.h"
#include "platform/widgets/db_navigator.h"
#include "support/test_env.h"

using namespace qor;
using namespace qor::test;

namespace {

class ThirdPartyMenuActionsTest : public DbTest {
protected:
    void SetUp() override
    {
        openStandardDatabases();
        sql("INSERT INTO USUARIOS (USUID, NOMBRE) VALUES (77, 'PEDRO')");
        sql("INSERT INTO CIUDANE (CIUDANEID, CODIGO, NOMBRE) VALUES (7, '05001', 'MEDELLIN')");
        sql("INSERT INTO TERCEROS (TERID, NIT, NITTRI, NOMBRE, CLIENTE) VALUES (100, 'C1', '9001', 'CLIENTA', 'S')");
        TGlobalC& g = GlobalC();
        g.gadmin = true;
        g.gusuario = "77";
        g.gnomusuario = "PEDRO";
        ventanasTercero() = {};
    }
    void TearDown() override
    {
        ventanasTercero() = {};
        Screens::clear();
    }
    static void sql(const QString& s) { db::runSqlScript(DatosCAux().IBCBDActual, s + ';'); }
    static void conceder(const char* codigo)
    {
        sql(QString("INSERT INTO DEUSUARIOS (USUID, CODIGO) VALUES ('77', '%1')").arg(codigo));
    }
    TTerceros& abrir()
    {
        TTerceros& f = Screens::get<TTerceros>();
        mostrar(f);
        return f;
    }
    static QAction* item(TTerceros& f, const char* texto)
    {
        for (QAction* a : f.popMenu->actions())
            if (a->text() == QString::fromUtf8(texto)) return a;
        return nullptr;
    }
    static void buscar(TTerceros& f, const QString& texto)
    {
        f.EdBuscar->setText(texto);
        f.bbtnBuscar->click();
    }
};

}  // namespace

TEST_F(ThirdPartyMenuActionsTest, ReportButtonsAreRefusedByXH2ToANonAdministrator)
{
    TTerceros& f = abrir();
    EXPECT_TRUE(f.btnMovCartera->isEnabled());
    conceder("XH2");
    GlobalC().gadmin = false;
    for (QPushButton* b : {f.btnMovCartera, f.btnMovTesoreria, f.btnInformeVentas}) {
        dialogs->clear();
        b->click();
        EXPECT_EQ(dialogs->lastText(), "Este Usuario No tiene Permiso para ver Informes del Tercero");
    }
    GlobalC().gadmin = true;
    dialogs->clear();
    f.btnMovCartera->click();  // the administrator goes on to the report
    EXPECT_EQ(dialogs->lastText(), "El informe Movimiento del Cliente no está disponible en esta versión");
}

TEST_F(ThirdPartyMenuActionsTest, ACustomerWithoutMovementBringsTheGridBackFocused)
{
    paths::setProgramFolder(QFileInfo(QStringLiteral(QOR_SOURCE_LAYOUTS)).path());
    int desvinculadas = 0;
    serviciosMovimiento().movimientoCliente = [&](const QString&) {
        return MovimientoTercero{.desvincular = [&] { ++desvinculadas; }};
    };
    TTerceros& f = abrir();
    buscar(f, "CLI");
    f.btnMovCartera->click();
    serviciosMovimiento() = {};
    paths::setProgramFolder({});
    EXPECT_EQ(dialogs->lastText(), "Cliente CLIENTA No Tiene Movimiento a la Fecha");
    EXPECT_EQ(desvinculadas, 1);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.focusWidget(), f.DBGdDatos);  // the window's focus, whichever window is active
}

TEST_F(ThirdPartyMenuActionsTest, ARefusedPermissionStillMovesTheFocus)
{
    TTerceros& f = abrir();
    GlobalC().gadmin = false;
    int abiertas = 0;
    ventanasTercero().facturacionAutomatica = [&](int, const QString&) { ++abiertas; };
    EXPECT_EQ(QApplication::focusWidget(), f.EdBuscar);
    item(f, "Facturación Automática")->trigger();
    EXPECT_EQ(abiertas, 0);
    EXPECT_FALSE(dialogs->texts().empty());  // the denial message
    EXPECT_EQ(QApplication::focusWidget(), f.DBGdDatos);
    conceder("D73");
    buscar(f, "CLI");
    QString nombre;
    ventanasTercero().facturacionAutomatica = [&](int terid, const QString& n) {
        ++abiertas;
        nombre = n + "/" + QString::number(terid);
    };
    item(f, "Facturación Automática")->trigger();
    EXPECT_EQ(nombre, "CLIENTA/100");
}

TEST_F(ThirdPartyMenuActionsTest, ItemsThatNeedAThirdPartyDoNothingOnAnEmptyList)
{
    TTerceros& f = abrir();
    int llamadas = 0;
    VentanasTercero& v = ventanasTercero();
    v.recalcularCartera = [&](int) { ++llamadas; };
    v.presupuestoVentas = [&](int, const QString&) { ++llamadas; };
    v.claveTouch = [&](int) { ++llamadas; };
    data::Dataset& ds = DatosF().TTerceros;
    ds.close();
    ds.setSql("SELECT T.*, CAST(NULL AS VARCHAR(80)) AS ZONACONSEC FROM TERCEROS T WHERE 1 = 0");
    ds.open();
    GlobalC().gFsPar1 = "sin tocar";
    dialogs->clear();
    for (const char* i :
         {"Recalcular cartera", "Reportes Personalizados", "Presupuesto de Ventas", "Clave de Vendedor - Touch"})
        item(f, i)->trigger();
    EXPECT_EQ(llamadas, 0);
    EXPECT_EQ(GlobalC().gFsPar1, "sin tocar");
    EXPECT_TRUE(dialogs->texts().empty());
}

TEST_F(ThirdPartyMenuActionsTest, TheSellerItemShowsForCustomersOnlyAndWindowsNotInstalledSaySo)
{
    TTerceros& f = abrir();
    QAction* vendedor = item(f, "Vendedor en Tercero-Cliente");
    ASSERT_TRUE(vendedor);
    emit f.popMenu->aboutToShow();  // the generic third party is no customer
    EXPECT_FALSE(vendedor->isVisible());
    buscar(f, "CLI");
    emit f.popMenu->aboutToShow();
    EXPECT_TRUE(vendedor->isVisible());
    vendedor->trigger();
    EXPECT_EQ(dialogs->lastText(), kVentanaNoDisponible);
    item(f, "Familiares")->trigger();
    EXPECT_EQ(dialogs->lastText(), "La pantalla de Familiares no está disponible en esta versión");
    int terid = 0;
    instalarAbrirFamiliares([&](int t) { terid = t; });
    item(f, "Familiares")->trigger();
    instalarAbrirFamiliares({});
    EXPECT_EQ(terid, 100);
}

TEST_F(ThirdPartyMenuActionsTest, DetailedSalesAndPurchasesTakeTheThirdPartysCode)
{
    TTerceros& f = abrir();
    buscar(f, "CLI");
    QStringList abiertos;
    VentanasTercero& v = ventanasTercero();
    v.ventasDetalladas = [&](const QString& nit) { abiertos << "V" + nit + QString::number(GlobalF().gTomCodcli); };
    v.comprasDetalladas = [&](const QString& nit) { abiertos << "C" + nit + QString::number(GlobalF().gTomCodcli); };
    for (const char* i : {"Ventas Detalladas por Cliente Vendedor/Articulo", "Compras Detalladas por Proveedor - Articulo"}) {
        GlobalF().gTomCodcli = 0;
        item(f, i)->trigger();
        EXPECT_EQ(GlobalF().gTomCodcli, 1) << i;  // still raised for the report
    }
    EXPECT_EQ(abiertos, QStringList({"VC11", "CC11"}));
    GlobalF().gTomCodcli = 0;
}

TEST_F(ThirdPartyMenuActionsTest, SitesOpenOnTheThirdPartyAndAnUnknownCityEmptiesItsName)
{
    sql("INSERT INTO DETERSUC (DETERSUCID, TERID, SEDE, CIUDAD, CIUDANEID, DIRECC1) "
        "VALUES (5, 100, 1, 'MEDELLIN', 7, ' CALLE 1 ')");
    sql("INSERT INTO DETERSUC (TERID, SEDE, CIUDAD, DIRECC1) VALUES (1, 1, 'OTRA', 'CALLE 2')");
    TTerceros& f = abrir();
    buscar(f, "CLI");
    alAparecerModal([](QWidget* w) {
        auto* s = qobject_cast<TDeSucTer*>(w);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->windowTitle(), "Detalle de Suc. del Tercero C1 CLIENTA");
        EXPECT_EQ(s->DBGdDatos->model()->rowCount(), 1);
        s->DBNavigator->press(data::NavButton::Insert);
        EXPECT_EQ(s->DBSede->text(), "2");
        EXPECT_TRUE(s->DBSede->isEnabled());
        s->edciudad->setText("99999");
        s->edciudadExit();
        EXPECT_EQ(s->lbnomciudad->text(), "");
        s->DBNavigator->press(data::NavButton::Post);
        EXPECT_EQ(QApplication::focusWidget(), s->EdCampo1);
        s->DBNavigator->press(data::NavButton::Cancel);
        s->btnExporta->click();  // the picker's answer: the address and the site's key
    });
    item(f, "Sucursales")->trigger();
    EXPECT_EQ(dialogs->lastText(), "Debe asignar la Ciudad al Detalle de Suc. del Tercero");
    EXPECT_EQ(GlobalC().gexporta, "CALLE 1");
    EXPECT_EQ(GlobalC().gexporta2, "5");
}
