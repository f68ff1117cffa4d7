// The menu bar of a module, driven offscreen in a window of the test that does what the
// main window does with the menus: two users of different roles log in through the login
// form and see different menus; items without their screen are disabled with the reason;
// a registered screen opens from its item; the module items change the bar.

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/menu/menu_fixture.h"
#include "app/menu/widgets/menu_bar_builder.h"
#include "app/settings/settings_cache.h"
#include "app/startup/password_hash.h"
#include "app/startup/screens/password_form.h"
#include "app/startup/startup_sequence.h"
#include "core/forms/menu_screens.h"
#include "core/services/script_events.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"

namespace qor {
namespace {

// The window of the test: it installs the menu of the active module after each login and
// each change of module.
class Ventana : public QMainWindow {
public:
    Ventana()
    {
        Screens::setMainWindow(this);
        GanchosMenu& h = GlobalM().ganchos;
        h.activarSegunVariables = [this] { activar(); };
        h.menuActualizado = [this] { menu::sincronizarMenuBar(*barra(), GlobalC().gmoduloactivo); };
    }
    ~Ventana() override { Screens::clear(); }

    void activar()
    {
        TGlobalC& g = GlobalC();
        SettingsCache::ActivarSegunVariables();
        ++g.gasvcontador;
        GlobalM().DesactivarMenus(g.gmoduloactivo);
        setMenuBar(menu::construirMenuBar(g.gmoduloactivo));
    }
    QMenuBar* barra() const { return qobject_cast<QMenuBar*>(menuWidget()); }
    QAction* accion(const QString& nombre) const
    {
        for (QAction* a : barra()->findChildren<QAction*>(nombre))
            if (!a->menu() || a->menu()->menuAction() == a) return a;
        return nullptr;
    }
    // The names of the items shown: visible, in menus that are visible.
    QSet<QString> vistos() const
    {
        QSet<QString> out;
        std::function<void(const QList<QAction*>&)> recorrer = [&](const QList<QAction*>& acciones) {
            for (QAction* a : acciones) {
                if (!a->isVisible() || a->isSeparator()) continue;
                out.insert(a->objectName());
                if (a->menu()) recorrer(a->menu()->actions());
            }
        };
        recorrer(barra()->actions());
        return out;
    }
};

class Documento : public QDialog {};

class MenuBarTest : public test::MenuDbTest {
protected:
    void SetUp() override
    {
        MenuDbTest::SetUp();
        usuario(400, QStringLiteral("VENDEDOR"), {}, {"F31", "F33", "XD3", "XD6", "XD7"});
        usuario(401, QStringLiteral("SUPERVISOR"), {}, {"F31", "F33", "F37", "G14", "F47"});
        usuario(410, QStringLiteral("ANA"), QStringLiteral("VENDEDOR"), {}, PasswordHash::hash(QStringLiteral("Clave2024x")));
        usuario(411, QStringLiteral("LUIS"), QStringLiteral("SUPERVISOR"), {}, PasswordHash::hash(QStringLiteral("Clave2024y")));
        for (const char* u : {"ANA", "LUIS"}) {
            SettingsStore::GrabaVar(QStringLiteral("GRUTAUSU") + u, folder.path());
            SettingsStore::GrabaVar(QStringLiteral("GMODULOACTIVO") + u, QStringLiteral("FACTURACION"));
        }
    }
    // The login form, then the right to enter and the menus of the module.
    void login(const QString& usuario, const QString& clave)
    {
        TPassword form;
        form.show();
        form.EdUsuario->setText(usuario);
        form.EdPassWord->setText(clave);
        form.BtnAceptar->click();
        ASSERT_EQ(form.result(), QDialog::Accepted) << qPrintable(dialogs->lastText());
        GlobalC().gmoduloactivo.clear();
        ASSERT_TRUE(startup::derechoDeEntrada());
        ventana.activar();
    }
    Ventana ventana;
};

TEST_F(MenuBarTest, TwoRolesSeeTheirOwnMenus)
{
    login(QStringLiteral("ANA"), QStringLiteral("Clave2024x"));
    EXPECT_EQ(GlobalC().gmoduloactivo, "FACTURACION");
    EXPECT_EQ(ventana.barra()->objectName(), "MainMenuFacturacion");
    const QSet<QString> vendedor = ventana.vistos();

    login(QStringLiteral("LUIS"), QStringLiteral("Clave2024y"));
    EXPECT_EQ(GlobalC().gnomusuario, "LUIS");
    const QSet<QString> supervisor = ventana.vistos();

    for (const char* ambos : {"Modulos2", "Inventario2", "Facturacion1", "Ventas1", "RemisionesdeSalida1", "Archivo2", "Salir2"}) {
        EXPECT_TRUE(vendedor.contains(ambos)) << ambos;
        EXPECT_TRUE(supervisor.contains(ambos)) << ambos;
    }
    // the module codes take accounting, receivables and treasury from the seller
    EXPECT_EQ(supervisor - vendedor,
              QSet<QString>({"Contabilidad1", "Cartera2", "Tesoreria1", "MenuItem20", "RecalcularApartados1",
                             "ListadodeVentasentrefechas1"}));
    EXPECT_TRUE((vendedor - supervisor).isEmpty());
    for (const char* nadie : {"VentaRpida1", "Mercadeo1", "PedidosenVenta1", "MZonas"}) {
        EXPECT_FALSE(vendedor.contains(nadie)) << nadie;
        EXPECT_FALSE(supervisor.contains(nadie)) << nadie;
    }
}

TEST_F(MenuBarTest, ItemsOpenTheirScreenOrSayWhyNot)
{
    login(QStringLiteral("LUIS"), QStringLiteral("Clave2024y"));
    QAction* ventas = ventana.accion(QStringLiteral("Ventas1"));
    ASSERT_NE(ventas, nullptr);
    EXPECT_FALSE(ventas->isEnabled());
    EXPECT_EQ(ventas->toolTip(), "Pantalla no disponible en esta versión");
    EXPECT_TRUE(ventana.accion(QStringLiteral("Facturacion1"))->menu()->toolTipsVisible());
    EXPECT_FALSE(ventana.accion(QStringLiteral("MenuItem20"))->isEnabled());  // its screen is not in this version either

    registrarPantallaMenu<Documento>(QStringLiteral("TVentas"));
    ventana.show();
    emit ventana.accion(QStringLiteral("Facturacion1"))->menu()->aboutToShow();  // availability read again
    EXPECT_TRUE(ventas->isEnabled());
    ventas->trigger();
    Documento* doc = Screens::find<Documento>();
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(doc->isVisible());
    EXPECT_TRUE(doc->isMaximized());
    EXPECT_EQ(GlobalC().gformactivaFacturacion, "VENTAS");
    ventas->trigger();
    EXPECT_EQ(Screens::find<Documento>(), doc);  // the same screen again

    // a process of the menu runs from its item
    dialogs->answerNo();
    ventana.accion(QStringLiteral("RecalcularApartados1"))->trigger();
    EXPECT_EQ(dialogs->lastText(), "Recalcular Saldos de Apartados");
}

TEST_F(MenuBarTest, TheModuleItemsChangeTheMenuBar)
{
    login(QStringLiteral("LUIS"), QStringLiteral("Clave2024y"));
    ventana.accion(QStringLiteral("Inventario2"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(GlobalC().gmoduloactivo, "INVENTARIO");
    EXPECT_EQ(ventana.barra()->objectName(), "MainMenuInventario");
    EXPECT_TRUE(ventana.vistos().contains(QStringLiteral("Facturacion2")));
    EXPECT_FALSE(ventana.vistos().contains(QStringLiteral("MCompras")));  // no code of the module

    // the price-list item of the tables follows its setting when the submenu opens
    db::Query(company(), "INSERT INTO DEUSUARIOS (USUID, CODIGO) VALUES (401, 'J31')").exec();
    db::Query(company(), "INSERT INTO DEUSUARIOS (USUID, CODIGO) VALUES (401, 'I06')").exec();
    ventana.activar();
    QMenu* tablas = ventana.accion(QStringLiteral("TablasInventario1"))->menu();
    emit tablas->aboutToShow();
    EXPECT_FALSE(ventana.accion(QStringLiteral("ListadePreciosInventario1"))->isVisible());
    SettingsStore::GrabaVar(QStringLiteral("GPROVLISTPRE"), QStringLiteral("S"));
    emit tablas->aboutToShow();
    EXPECT_TRUE(ventana.accion(QStringLiteral("ListadePreciosInventario1"))->isVisible());
}

// An item whose menu the filter took away cannot be reached by its shortcut either.
TEST_F(MenuBarTest, AnItemInAHiddenMenuDoesNotRun)
{
    usuario(402, QStringLiteral("AUXILIAR"), {}, {"C01", "XD4"});
    usuario(412, QStringLiteral("PEDRO"), QStringLiteral("AUXILIAR"), {}, PasswordHash::hash(QStringLiteral("Clave2024z")));
    SettingsStore::GrabaVar(QStringLiteral("GRUTAUSUPEDRO"), folder.path());
    login(QStringLiteral("PEDRO"), QStringLiteral("Clave2024z"));
    ASSERT_EQ(GlobalC().gmoduloactivo, "CONTABILIDAD");
    int plan = 0;
    GlobalM().acciones.registerHandler(QStringLiteral("aPUC"), [&](const QString&) { ++plan; });
    ventana.activar();
    QAction* puc = ventana.accion(QStringLiteral("PlandeCuentas1"));
    ASSERT_NE(puc, nullptr);
    EXPECT_EQ(puc->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
    EXPECT_TRUE(puc->isVisible());                                            // its code is granted...
    EXPECT_FALSE(ventana.accion(QStringLiteral("Archivo1"))->isVisible());  // ...not its menu's
    puc->trigger();
    EXPECT_EQ(plan, 0);

    db::Query(company(), "INSERT INTO DEUSUARIOS (USUID, CODIGO) VALUES (402, 'C99')").exec();
    ventana.activar();
    ventana.accion(QStringLiteral("PlandeCuentas1"))->trigger();
    EXPECT_EQ(plan, 1);
}

// The company's own items of "MENU.txt" join the bar of their module: one on the bar itself
// and one inside a menu, both running their script when chosen.
TEST_F(MenuBarTest, TheCompanysOwnItemsRunTheirScripts)
{
    QFile menu(folder.file(QStringLiteral("MENU.txt")));
    ASSERT_TRUE(menu.open(QIODevice::WriteOnly));
    menu.write("FACTURACION::SUB:Propio:EVT_BARRA\nFACTURACION:Archivo:SUB:Dentro:EVT_DENTRO\n");
    menu.close();
    SettingsStore::GrabaVar(QStringLiteral("GCARPESPUSULUIS"), folder.path());
    QStringList corridos;
    scriptEventRunner() = [&](const QString& e, const QString&, const QString&, const QString&) -> std::optional<QString> {
        corridos << e;
        return QString();
    };
    login(QStringLiteral("LUIS"), QStringLiteral("Clave2024y"));
    EXPECT_EQ(corridos, QStringList{"INI_FAC"});  // the settings' own event, by the same road
    corridos.clear();
    const auto porTexto = [](const QList<QAction*>& acciones, const QString& texto) -> QAction* {
        for (QAction* a : acciones)
            if (a->text() == texto) return a;
        return nullptr;
    };
    QAction* propio = porTexto(ventana.barra()->actions(), QStringLiteral("Propio"));
    ASSERT_NE(propio, nullptr);
    EXPECT_EQ(propio->menu(), nullptr);
    EXPECT_EQ(ventana.barra()->actions().first(), propio);
    QAction* dentro = porTexto(ventana.accion(QStringLiteral("Archivo2"))->menu()->actions(), QStringLiteral("Dentro"));
    ASSERT_NE(dentro, nullptr);
    EXPECT_TRUE(dentro->isEnabled());
    propio->trigger();
    dentro->trigger();
    EXPECT_EQ(corridos, QStringList({"EVT_BARRA", "EVT_DENTRO"}));
    scriptEventRunner() = nullptr;
}

}  // namespace
}  // namespace qor
