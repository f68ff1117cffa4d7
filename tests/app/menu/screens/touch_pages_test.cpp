// The windows of the touch pages, offscreen: where the buttons go, the navigation buttons
// of the main page and of the others, a preview whose buttons do nothing, the colours of
// the configuration, and a path touched through the windows of the launcher.

#include <QToolButton>
#include <gtest/gtest.h>

#include "app/menu/console_fixture.h"
#include "app/menu/screens/menu_tool_screens.h"
#include "app/menu/screens/touch_pages.h"
#include "app/menu/touch_launcher.h"
#include "core/forms/form_driver.h"
#include "core/session/global_c.h"

namespace qor {
namespace {

PaginaTouch pagina(const char* codigo, int botones, int filascolum, bool horizontal = false)
{
    PaginaTouch p;
    p.codigo = QString::fromLatin1(codigo);
    p.titulo = QStringLiteral("Página ") + p.codigo;
    p.ancho = 610;
    p.alto = 315;
    p.filascolum = filascolum;
    p.horizontal = horizontal;
    for (int i = 0; i < botones; ++i)
        p.botones.push_back({QStringLiteral("B%1").arg(i), QStringLiteral("Botón %1").arg(i), {}, std::nullopt});
    return p;
}

QStringList textos(const TPaginaTouch& p)
{
    QStringList out;
    for (const QToolButton* b : p.botones()) out << b->text();
    return out;
}

QToolButton* boton(QWidget* pagina, const QString& texto)
{
    for (QToolButton* b : pagina->findChildren<QToolButton*>())
        if (b->text() == texto) return b;
    ADD_FAILURE() << "no hay botón " << texto.toStdString();
    return nullptr;
}

class TouchPagesTest : public test::ConsoleTest {};

TEST_F(TouchPagesTest, ButtonsTakeTheSlotsOfThePage)
{
    // 5 buttons, 3 columns: 9 slots in 3 lines, buttons of 200 × 100
    const TPaginaTouch vertical(0, pagina("10", 5, 3), true);
    EXPECT_EQ(textos(vertical),
              QStringList({"Botón 0", "Botón 1", "Botón 2", "Botón 3", "Botón 4", "Retornar", "Principal", "Salir"}));
    const std::vector<QPoint> lugares{{5, 5},     {5, 105},   {5, 205}, {205, 5},
                                      {205, 105}, {205, 205}, {405, 5}, {405, 105}};
    for (size_t i = 0; i < lugares.size(); ++i) {
        EXPECT_EQ(vertical.botones()[i]->geometry().topLeft(), lugares[i]) << i;
        EXPECT_EQ(vertical.botones()[i]->size(), QSize(200, 100)) << i;
    }
    EXPECT_EQ(vertical.size(), QSize(610, 315));
    EXPECT_EQ(vertical.windowTitle(), "Página 10");
    const QFont nav = vertical.botones()[5]->font();
    EXPECT_TRUE(nav.bold());
    EXPECT_EQ(nav.pointSize(), 14);

    // the main page has only "Salir"; a page without buttons leaves its first slot empty
    EXPECT_EQ(textos(TPaginaTouch(0, pagina("00", 2, 2), true)), QStringList({"Botón 0", "Botón 1", "Salir"}));
    const TPaginaTouch vacia(0, pagina("30", 0, 2, true), true);
    EXPECT_EQ(textos(vacia), QStringList({"Retornar", "Principal", "Salir"}));
    EXPECT_EQ(vacia.botones()[0]->geometry().topLeft(), QPoint(5 + 200, 5));  // the second slot of the first row

    // no rows or columns configured: one column holding every slot, within the page
    const TPaginaTouch columna(0, pagina("40", 5, 0), true);
    for (const QToolButton* b : columna.botones())
        EXPECT_TRUE(QRect(0, 0, 610, 315).contains(b->geometry())) << b->text().toStdString();
}

TEST_F(TouchPagesTest, APreviewDoesNothing)
{
    int articulos = 0;
    TouchLauncher::get().ganchosTouch.articulo = [&] { ++articulos; };
    TPaginaTouch activa(0, pagina("10", 1, 2), true);
    TPaginaTouch vista(0, pagina("10", 1, 2), false);
    EXPECT_FALSE(activa.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(vista.windowFlags() & Qt::WindowCloseButtonHint);
    boton(&vista, "Botón 0")->click();
    boton(&vista, "Salir")->click();
    EXPECT_EQ(articulos, 0);
    boton(&activa, "Botón 0")->click();
    EXPECT_EQ(articulos, 1);
}

TEST_F(TouchPagesTest, ColoursOfTheConfiguration)
{
    const std::pair<const char*, QColor> casos[] = {
        {"clBlue", QColor(0, 0, 255)},
        {"CLRED", QColor(255, 0, 0)},
        {" clWhite ", QColor(255, 255, 255)},
        {"$00FF0000", QColor(0, 0, 255)},  // the bytes of a number are blue, green, red
        {"255", QColor(255, 0, 0)},
        {"0x0000FF00", QColor(0, 255, 0)},
        {"verde", QColor(1, 2, 3)},
        {"", QColor(1, 2, 3)},
    };
    for (const auto& [nombre, color] : casos)
        EXPECT_EQ(colorTouch(QString::fromLatin1(nombre), QColor(1, 2, 3)), color) << nombre;
}

// Through the windows the program installs: the main page, a page opened from it and closed
// with "Retornar", then "Salir".
TEST_F(TouchPagesTest, APathThroughTheWindows)
{
    instalarPantallasDeHerramientas();
    run(
        {"INSERT INTO CONFIGTOUCH (CONFIGTOUCHID, TIPO, CODDISPLAY, DESDISPLAY, ANCHO, ALTO, FILASCOLUM) "
         "VALUES (1, 'DP', '00', 'Principal', 610, 315, 3)",
         "INSERT INTO CONFIGTOUCH (CONFIGTOUCHID, TIPO, CODDISPLAY, DESDISPLAY, ANCHO, ALTO, FILASCOLUM) "
         "VALUES (2, 'DP', '10', 'Comidas', 610, 315, 3)",
         "INSERT INTO CONFIGTOUCH (CONFIGTOUCHID, TIPO, CODDISPLAY, DESDISPLAY, DISPLAY, ACCION) "
         "VALUES (3, 'BT', 'A', 'Comidas', '00', '10')"});
    QStringList vistas;
    test::alAparecerModal([&](QWidget* principal) {
        EXPECT_EQ(principal->windowTitle(), "Principal");
        test::alAparecerModal([&](QWidget* comidas) {
            vistas << comidas->windowTitle() + ":" + TouchLauncher::get().gsecuentouch;
            boton(comidas, "Retornar")->click();
        });
        boton(principal, "Comidas")->click();  // returns when "Comidas" has closed
        vistas << principal->windowTitle() + ":" + TouchLauncher::get().gsecuentouch;
        boton(principal, "Salir")->click();
    });
    TouchLauncher::get().TouchScreen(true, false, true);
    EXPECT_EQ(vistas, QStringList({"Comidas:A", "Principal:"}));
    EXPECT_TRUE(TouchLauncher::get().vIndicesForma.empty());
    EXPECT_TRUE(GlobalM().acciones.hasScreen(QStringLiteral("TEncriptarArchivo")));
}

}  // namespace
}  // namespace qor
