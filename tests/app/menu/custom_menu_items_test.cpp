// The company's own menu items of "MENU.txt": the lines read, the items placed in the menu
// of their module once per run, what the user may not see staying out of sight, and a
// click running the item's script through the one road of user scripts.

#include <QFile>
#include <gtest/gtest.h>

#include "app/menu/custom_menu_items.h"
#include "app/menu/menu_fixture.h"
#include "app/menu/module_menus.h"
#include "core/services/script_events.h"
#include "core/services/settings_store.h"
#include "core/session/global_c.h"

namespace qor {
namespace {

TEST(CustomMenuLineTest, EntriesAreLinesOfFiveFields)
{
    struct Caso {
        const char* linea;
        bool entrada;
        const char *modulo, *ruta;
        bool sub;
        const char *titulo, *evento;
    };
    const Caso casos[] = {
        {"CARTERA:Archivo,Configuración:SUB:Mi proceso:EVT_UNO", true, "CARTERA", "Archivo|Configuración", true,
         "Mi proceso", "EVT_UNO"},
        {"cartera: Archivo , Tablas :sub:Otro:", true, "CARTERA", "Archivo|Tablas", true, "Otro", ""},
        {"TESORERIA::SUB:Arriba:EVT", true, "TESORERIA", "", true, "Arriba", "EVT"},
        {"TESORERIA:Archivo:DESPUES:Luego:EVT", true, "TESORERIA", "Archivo", false, "Luego", "EVT"},
        {"CARTERA:Archivo:SUB:Dos", false, "", "", false, "", ""},            // three ":"
        {"CARTERA:Archivo:SUB:Tres:puntos:x", false, "", "", false, "", ""},  // five
        {"", false, "", "", false, "", ""},
    };
    for (const Caso& c : casos) {
        const std::optional<EntradaMenuPersonalizado> e = leerLineaMenuPersonalizado(QString::fromUtf8(c.linea));
        ASSERT_EQ(e.has_value(), c.entrada) << c.linea;
        if (!e) continue;
        EXPECT_EQ(e->modulo, QString::fromUtf8(c.modulo)) << c.linea;
        EXPECT_EQ(e->ruta.join(QLatin1Char('|')), QString::fromUtf8(c.ruta)) << c.linea;
        EXPECT_EQ(e->sub, c.sub) << c.linea;
        EXPECT_EQ(e->titulo, QString::fromUtf8(c.titulo)) << c.linea;
        EXPECT_EQ(e->evento, QString::fromUtf8(c.evento)) << c.linea;
    }
}

class CustomMenuItemsTest : public test::MenuDbTest {
protected:
    void SetUp() override
    {
        MenuDbTest::SetUp();
        // a user who may only run the receivables commands and see the treasury tables
        usuario(300, QStringLiteral("LUCIA"), {}, {"A19", "T05"});
        entrar(300, QStringLiteral("LUCIA"));
        SettingsStore::GrabaVar(QStringLiteral("GCARPESPUSULUCIA"), folder.path());
    }
    void TearDown() override { scriptEventRunner() = nullptr; }
    void archivo(const QByteArray& texto)
    {
        QFile f(folder.file(QStringLiteral("MENU.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
    }
    // The captions under an item of the module's menu (the bar when empty), "*" marking
    // the hidden ones.
    static QString bajo(const QString& modulo, const QString& nombre = {})
    {
        std::vector<MenuItem>& menu = GlobalM().menuDelModulo(modulo);
        const std::vector<MenuItem>& items = nombre.isEmpty() ? menu : menu::findItem(menu, nombre)->children;
        QStringList out;
        for (const MenuItem& i : items) out << i.caption.trimmed() + (i.visible ? QString() : QStringLiteral("*"));
        return out.join(QLatin1Char('|'));
    }
    static const MenuItem* porTitulo(const std::vector<MenuItem>& items, const QString& titulo)
    {
        for (const MenuItem& i : items) {
            if (i.caption == titulo) return &i;
            if (const MenuItem* h = porTitulo(i.children, titulo)) return h;
        }
        return nullptr;
    }
};

TEST_F(CustomMenuItemsTest, ItemsJoinTheirModuleOnceAndFollowTheRightsOfTheirMenu)
{
    archivo(
        "cartera:archivo, configuración:sub:Mi proceso:EVT_UNO\r\n"
        "CARTERA:Archivo,Tablas:DESPUES:Otra tabla:EVT_DOS\r\n"
        "CARTERA:Archivo,Tablas,Zonas::Sin evento:\r\n"
        "CARTERA::SUB:Propio:EVT_TRES\r\n"
        "CARTERA:Movimientos:SUB:En movimientos:EVT_M\r\n"
        "CARTERA:No existe:SUB:Perdido:EVT\r\n"
        "CARTERA:Archivo:SUB:Dos\r\n"
        "TESORERIA:Archivo,Tablas,Zonas:X:De tesorería:EVT_T\r\n");
    for (int vez = 0; vez < 2; ++vez) {  // a later activation adds nothing
        GlobalM().DesactivarMenus(QStringLiteral("CARTERA"));
        // a menu whose own items the user may not see stays in sight for the item in it
        EXPECT_EQ(bajo("CARTERA").section('|', 0, 3), "Propio|Módulos|Archivo|Movimientos");
        EXPECT_EQ(bajo("CARTERA", "MenuItem170").section('|', 0, 0), "En movimientos");
        EXPECT_EQ(bajo("CARTERA", "Configuracion4").section('|', 0, 1), "Mi proceso|Parámetros de Usuario*");
        // after the tables, whose own code the user lacks; the item placed among them stays
        // out of sight with them, every time
        EXPECT_EQ(bajo("CARTERA", "Archivo4").section('|', 4, 6), "Tablas*|Otra tabla|Sucursales*");
        EXPECT_EQ(bajo("CARTERA", "Tablas3").section('|', 0, 1), "Zonas|Sin evento");  // under hidden "Tablas"
        EXPECT_EQ(porTitulo(GlobalM().MainMenuCartera, "Perdido"), nullptr);
        EXPECT_EQ(porTitulo(GlobalM().MainMenuTesoreria, "De tesorería"), nullptr);
    }
    TGlobalC& g = GlobalC();
    EXPECT_TRUE(g.gMenupercar);
    EXPECT_FALSE(g.gMenupertes);

    // removing the file leaves the items; the treasury's come when its module is activated
    QFile::remove(folder.file(QStringLiteral("MENU.txt")));
    GlobalM().DesactivarMenus(QStringLiteral("CARTERA"));
    EXPECT_NE(porTitulo(GlobalM().MainMenuCartera, "Mi proceso"), nullptr);
    GlobalM().DesactivarMenus(QStringLiteral("TESORERIA"));
    EXPECT_FALSE(g.gMenupertes);  // no file: no mark, a later activation tries again
    archivo("TESORERIA:Archivo,Tablas,Zonas:X:De tesorería:EVT_T\n");
    GlobalM().DesactivarMenus(QStringLiteral("TESORERIA"));
    EXPECT_EQ(bajo("TESORERIA", "Tablas4").section('|', 0, 1), "Zonas|De tesorería");
}

// A click runs the item's script; until the scripting is installed no script runs and the
// item says why it is not available; an item without an event does nothing.
TEST_F(CustomMenuItemsTest, AClickRunsTheScriptOfTheItem)
{
    archivo("CARTERA:Archivo,Configuración:SUB:Mi proceso:EVT_UNO\nCARTERA:Archivo,Configuración:SUB:Nada:\n");
    GlobalM().DesactivarMenus(QStringLiteral("CARTERA"));
    const QString conEvento = porTitulo(GlobalM().MainMenuCartera, "Mi proceso")->name;
    const QString sinEvento = porTitulo(GlobalM().MainMenuCartera, "Nada")->name;
    TGlobalM& m = GlobalM();
    EXPECT_EQ(m.razon(conEvento), QString::fromUtf16(menu::kEventosNoDisponibles));
    EXPECT_EQ(m.razon(sinEvento), QString());
    EXPECT_FALSE(ScriptEvents::EjecutarEvento(QStringLiteral("EVT_UNO")));

    QStringList corridos;
    scriptEventRunner() = [&](const QString& e, const QString&, const QString&,
                              const QString&) -> std::optional<QString> {
        corridos << e;
        if (e == QLatin1String("EVT_UNO")) return QString();
        return std::nullopt;  // no script of that name
    };
    EXPECT_EQ(m.razon(conEvento), QString());
    m.ejecutar(conEvento);
    m.ejecutar(sinEvento);
    EXPECT_EQ(corridos, QStringList{"EVT_UNO"});
    EXPECT_TRUE(ScriptEvents::EjecutarEvento(QStringLiteral("EVT_UNO")));
    EXPECT_FALSE(ScriptEvents::EjecutarEvento(QStringLiteral("OTRO")));
}

}  // namespace
}  // namespace qor
