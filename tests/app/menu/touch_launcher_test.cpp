// The rules of the touch launcher over a small touch configuration, with pages that play
// what a cashier touches on each: the configuration renumbered and read, the stack of
// pages, the sequence while the article or sequence form is open and after it, the
// navigation buttons, Escape, and the preview of the configuration menu.

#include <deque>
#include <gtest/gtest.h>

#include "app/menu/console_fixture.h"
#include "app/menu/touch_launcher.h"
#include "core/session/global_c.h"

namespace qor {
namespace {

// Pages that record what happens to them; each page shown runs the next thing the cashier
// does (which may touch a button that opens another page).
class PaginasDePrueba : public PaginasTouch {
public:
    void nuevas(int cantidad) override
    {
        creadas.assign(size_t(cantidad), {});
        ++construcciones;
    }
    void crear(int indice, const PaginaTouch& pagina) override { creadas.at(size_t(indice)) = pagina; }
    void mostrar(int indice) override
    {
        eventos << "muestra " + creadas.at(size_t(indice)).codigo;
        if (cajero.empty()) return;
        const std::function<void()> accion = cajero.front();
        cajero.pop_front();
        accion();
    }
    void cerrar(int indice) override
    {
        eventos << "cierra " + creadas.at(size_t(indice)).codigo;
        TouchLauncher::get().CloseClick(indice);
    }

    std::vector<PaginaTouch> creadas;
    QStringList eventos;
    std::deque<std::function<void()>> cajero;
    int construcciones = 0;
};

class TouchLauncherTest : public test::ConsoleTest {
protected:
    void SetUp() override
    {
        ConsoleTest::SetUp();
        TouchLauncher::get().gPaginasTouch = paginas;
        // pages "20", "00" (the main page) and "10", in the order of their keys
        run(
            {"INSERT INTO CONFIGTOUCH (CONFIGTOUCHID, TIPO, CODDISPLAY, DESDISPLAY, ANCHO, ALTO, FILASCOLUM, "
             "DISTRIBUCION, "
             "LETRANEGRILLA, SIZELETRA) VALUES (3, 'DP', '20', 'Bebidas', 400, 300, 2, 'H', 'S', 10)",
             "INSERT INTO CONFIGTOUCH (CONFIGTOUCHID, TIPO, CODDISPLAY, DESDISPLAY, ANCHO, ALTO, FILASCOLUM) "
             "VALUES (5, 'DP', '00', 'Principal', 800, 600, 3)",
             "INSERT INTO CONFIGTOUCH (CONFIGTOUCHID, TIPO, CODDISPLAY, DESDISPLAY, ANCHO, ALTO, FILASCOLUM, "
             "INDICEACCION) "
             "VALUES (8, 'DP', '10', 'Comidas', 800, 600, 0, 9)",
             // main page: A opens "10", B is an article, C names no page (an article), D opens "20"
             "INSERT INTO CONFIGTOUCH (CONFIGTOUCHID, TIPO, CODDISPLAY, DESDISPLAY, DISPLAY, ACCION) "
             "VALUES (20, 'BT', 'A', 'Comidas', '00', '10')",
             "INSERT INTO CONFIGTOUCH (CONFIGTOUCHID, TIPO, CODDISPLAY, DESDISPLAY, DISPLAY, ACCION, INDICEACCION) "
             "VALUES (21, 'BT', 'B', 'Agua', '00', NULL, 2)",
             "INSERT INTO CONFIGTOUCH (CONFIGTOUCHID, TIPO, CODDISPLAY, DESDISPLAY, DISPLAY, ACCION) "
             "VALUES (22, 'BT', 'C', 'Nada', '00', '99')",
             "INSERT INTO CONFIGTOUCH (CONFIGTOUCHID, TIPO, CODDISPLAY, DESDISPLAY, DISPLAY, ACCION) "
             "VALUES (23, 'BT', 'D', 'Bebidas', '00', '20')",
             // page "10": X is an article, E opens "20"; page "20": F opens back the main page
             "INSERT INTO CONFIGTOUCH (CONFIGTOUCHID, TIPO, CODDISPLAY, DESDISPLAY, DISPLAY) "
             "VALUES (24, 'BT', 'X', 'Sopa', '10')",
             "INSERT INTO CONFIGTOUCH (CONFIGTOUCHID, TIPO, CODDISPLAY, DESDISPLAY, DISPLAY, ACCION) "
             "VALUES (25, 'BT', 'E', 'Bebidas', '10', '20')",
             "INSERT INTO CONFIGTOUCH (CONFIGTOUCHID, TIPO, CODDISPLAY, DESDISPLAY, DISPLAY, ACCION) "
             "VALUES (26, 'BT', 'F', 'Inicio', '20', '00')",
             "INSERT INTO SECUENCIAS (SECUENCIAID, SECUENCIA, MATID) VALUES (1, 'A,X', 77)"});
    }
    // The cashier touches the button of that code on the page shown.
    static void toca(const QString& codigo)
    {
        for (const PaginaTouch& p : TouchLauncher::get().paginasTouch())
            for (const BotonTouch& b : p.botones)
                if (b.codigo == codigo &&
                    p.codigo ==
                        TouchLauncher::get().paginasTouch()[size_t(TouchLauncher::get().vIndicesForma.back())].codigo) {
                    TouchLauncher::get().BotonClick(b.codigo, b.indiceAccion);
                    return;
                }
        ADD_FAILURE() << "no hay botón " << codigo.toStdString() << " en la página abierta";
    }
    void luego(std::function<void()> accion) { paginas->cajero.push_back(std::move(accion)); }

    std::shared_ptr<PaginasDePrueba> paginas = std::make_shared<PaginasDePrueba>();
};

TEST_F(TouchLauncherTest, TheConfigurationIsRenumberedAndRead)
{
    TouchLauncher::get().TouchScreen(true, false, false);
    EXPECT_EQ(one("SELECT LIST(CODDISPLAY || ':' || COALESCE(INDICEACCION, '-'), ' ') "
                  "FROM (SELECT * FROM CONFIGTOUCH ORDER BY CONFIGTOUCHID)"),
              "20:0 00:1 10:2 A:2 B:2 C:- D:0 X:- E:0 F:1");
    ASSERT_EQ(paginas->creadas.size(), 3u);
    const PaginaTouch& bebidas = paginas->creadas[0];
    EXPECT_EQ(bebidas.codigo, "20");
    EXPECT_TRUE(bebidas.horizontal);
    EXPECT_TRUE(bebidas.negrilla);
    EXPECT_EQ(bebidas.sizeLetra, 10);
    const PaginaTouch& principal = paginas->creadas[1];
    EXPECT_TRUE(principal.principal());
    ASSERT_EQ(principal.botones.size(), 4u);
    // B kept a position but opens nothing: only the buttons that name a page open one
    EXPECT_EQ(principal.botones[0].indiceAccion, std::optional<int>(2));
    EXPECT_EQ(principal.botones[1].indiceAccion, std::nullopt);
    EXPECT_EQ(principal.botones[2].indiceAccion, std::nullopt);
    EXPECT_EQ(paginas->creadas[2].filascolum, 0);

    // built once; again only when asked
    TouchLauncher::get().TouchScreen(true, false, false);
    EXPECT_EQ(paginas->construcciones, 1);
    TouchLauncher::get().TouchScreen(true, true, false);
    EXPECT_EQ(paginas->construcciones, 2);
}

// A page-opening button on the main page, then an article button on the sub-page: the
// sequence holds both codes while the article form is open and the first one afterwards;
// "Retornar" then leaves it empty; "Salir" closes the rest.
TEST_F(TouchLauncherTest, TheSequenceFollowsThePath)
{
    QStringList vistas;
    TouchLauncher::get().ganchosTouch.articulo = [&] { vistas << TouchLauncher::get().gsecuentouch; };
    luego([] { toca("A"); });  // on the main page
    luego([&] {                // on "10"
        toca("X");
        vistas << TouchLauncher::get().gsecuentouch;
        TouchLauncher::get().BotonClickReturn();
        vistas << TouchLauncher::get().gsecuentouch;
    });
    TouchLauncher::get().TouchScreen(true, false, true);
    EXPECT_EQ(vistas, QStringList({"A,X", "A", ""}));
    EXPECT_EQ(paginas->eventos, QStringList({"muestra 00", "muestra 10", "cierra 10"}));
    EXPECT_EQ(TouchLauncher::get().vIndicesForma, std::vector<int>{1});  // the main page is still open

    vistas.clear();
    toca("B");
    EXPECT_EQ(vistas, QStringList{"B"});
    EXPECT_EQ(TouchLauncher::get().gsecuentouch, "");
    TouchLauncher::get().BotonClickClose();
    EXPECT_TRUE(TouchLauncher::get().vIndicesForma.empty());
    EXPECT_FALSE(TouchLauncher::get().gtouchclose);
    EXPECT_TRUE(TouchLauncher::get().gtouchclosesc);
}

// "Principal" closes the pages above the main page; Escape closes them all and says so;
// a path back to a page already open stops there.
TEST_F(TouchLauncherTest, NavigationAndEscape)
{
    luego([] { toca("A"); });  // main -> 10
    luego([] { toca("E"); });  // 10 -> 20
    luego([&] {
        toca("F");  // 20 -> the main page, which is open already
        EXPECT_EQ(dialogs->lastText(), "La pantalla 00 del Touch ya está abierta");
        EXPECT_EQ(TouchLauncher::get().gsecuentouch, "A,E");  // the path stops where it was
        TouchLauncher::get().BotonClickPrincipal();
    });
    TouchLauncher::get().TouchScreen(true, false, true);
    EXPECT_EQ(paginas->eventos.mid(3), QStringList({"cierra 10", "cierra 20"}));
    EXPECT_EQ(TouchLauncher::get().vIndicesForma, std::vector<int>{1});
    EXPECT_EQ(TouchLauncher::get().gsecuentouch, "");

    paginas->eventos.clear();
    TouchLauncher::get().BotonEscape();
    EXPECT_EQ(paginas->eventos, QStringList{"cierra 00"});
    EXPECT_TRUE(TouchLauncher::get().vIndicesForma.empty());
    EXPECT_FALSE(TouchLauncher::get().gtouchclosesc);
    EXPECT_EQ(TouchLauncher::get().gsecuentouch, "");
}

TEST_F(TouchLauncherTest, TheArticleOfTheSequenceAndAMissingMainPage)
{
    TouchLauncher::get().gsecuentouch = QStringLiteral("A,X");
    EXPECT_EQ(TouchLauncher::get().TouchScreen(true, false, false), "77");
    TouchLauncher::get().gsecuentouch = QStringLiteral("A");
    EXPECT_EQ(TouchLauncher::get().TouchScreen(true, false, false), "");

    run("UPDATE CONFIGTOUCH SET CODDISPLAY = '01' WHERE CONFIGTOUCHID = 5");
    TouchLauncher::get().TouchScreen(true, true, true);
    EXPECT_EQ(dialogs->lastText(), "debe crear la pantalla principal con codigo 00");
    EXPECT_TRUE(paginas->eventos.isEmpty());

    EXPECT_FALSE(TouchLauncher::get().abrirPaginaTouch(7));
    EXPECT_EQ(dialogs->lastText(), "no existe formaulario");
}

// The preview of the touch configuration assigns sequences: an article button shows the
// sequence form; the launcher runs again for as long as that form is accepted.
TEST_F(TouchLauncherTest, ThePreviewAssignsSequencesWhileTheyAreAccepted)
{
    TGlobalC& g = GlobalC();
    int formas = 0;
    TouchLauncher::get().ganchosTouch.secuencia = [&] {
        ++formas;
        EXPECT_EQ(TouchLauncher::get().gsecuentouch, "B");
        return formas < 2;  // accepted the first time
    };
    for (int vez = 0; vez < 2; ++vez)
        luego([&g] {
            toca("B");
            TouchLauncher::get().BotonClickClose();
        });
    GlobalM().ejecutar(QStringLiteral("Visualizacin1"));
    EXPECT_EQ(formas, 2);
    EXPECT_FALSE(TouchLauncher::get().gmodeTouch);
    EXPECT_TRUE(TouchLauncher::get().absec);
    EXPECT_EQ(paginas->eventos, QStringList({"muestra 00", "cierra 00", "muestra 00", "cierra 00"}));
    // without the page windows the item is not available
    TouchLauncher::get().gPaginasTouch.reset();
    EXPECT_EQ(GlobalM().razon(QStringLiteral("Visualizacin1")), QString::fromUtf16(menu::kPantallaNoDisponible));
}

}  // namespace
}  // namespace qor
