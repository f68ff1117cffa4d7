// The arithmetic of a touch page: slots, lines, button sizes and places, and the sequence
// of codes built by touching buttons.

#include <gtest/gtest.h>

#include "app/menu/touch_launcher_layout.h"

namespace qor::touch {
namespace {

TEST(TouchLayoutTest, SlotsAndLines)
{
    struct Caso {
        int botones, filascolum, casillas, lineas;
    };
    const Caso casos[] = {
        {5, 3, 9, 3},   // 9 slots in 3 lines
        {5, 2, 9, 5},   // rounded up
        {3, 2, 8, 4},   // 7 slots become 8
        {0, 2, 5, 3},   // a page without buttons still has its navigation
        {4, 3, 9, 3},   // 8 slots become 9
        {5, 0, 9, 9},   // no rows or columns given: one, holding every slot
        {5, 20, 9, 1},  // more rows than slots: one line, never none
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(casillas(c.botones), c.casillas) << c.botones;
        EXPECT_EQ(lineas(c.casillas, c.filascolum), c.lineas) << c.botones << "/" << c.filascolum;
    }
}

TEST(TouchLayoutTest, ButtonSizes)
{
    struct Caso {
        int ancho, alto, lineas, filascolum;
        bool horizontal;
        int botonAncho, botonAlto;
    };
    const Caso casos[] = {
        {610, 315, 3, 3, false, 200, 100},  // vertical: columns share the width, lines the height
        {610, 315, 3, 2, true, 200, 150},   // horizontal: lines share the width, rows the height
        {100, 100, 3, 3, false, 30, 28},    // 28.33 rounds to 28
        {100, 100, 2, 3, false, 30, 43},    // 42.5 rounds away from zero
        {610, 315, 9, 0, false, 600, 33},   // FILASCOLUM 0 counts as 1: no division by zero
        {610, 315, 9, 0, true, 67, 300},
    };
    for (const Caso& c : casos) {
        const TamanoBoton t = tamanoBoton(c.ancho, c.alto, c.lineas, c.filascolum, c.horizontal);
        EXPECT_EQ(t.ancho, c.botonAncho) << c.ancho << "x" << c.alto << " " << c.lineas << "/" << c.filascolum;
        EXPECT_EQ(t.alto, c.botonAlto) << c.ancho << "x" << c.alto << " " << c.lineas << "/" << c.filascolum;
    }
}

TEST(TouchLayoutTest, SlotsFillALineThenTheNext)
{
    const TamanoBoton t{100, 50};
    const std::vector<QRect> vertical = posiciones(5, 2, t, false);
    const std::vector<QPoint> v{{5, 5}, {5, 55}, {105, 5}, {105, 55}, {205, 5}};
    const std::vector<QRect> horizontal = posiciones(5, 2, t, true);
    const std::vector<QPoint> h{{5, 5}, {105, 5}, {5, 55}, {105, 55}, {5, 105}};
    ASSERT_EQ(vertical.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(vertical[i].topLeft(), v[i]) << i;
        EXPECT_EQ(horizontal[i].topLeft(), h[i]) << i;
        EXPECT_EQ(vertical[i].size(), QSize(100, 50));
    }
    // one line: every slot in one column
    const std::vector<QRect> una = posiciones(3, 1, t, false);
    EXPECT_EQ(una[2].topLeft(), QPoint(205, 5));
}

TEST(TouchLayoutTest, TheSequenceOfCodes)
{
    struct Caso {
        const char *secuencia, *codigo, *agregada, *sinUltimo;
    };
    const Caso casos[] = {
        {"", "01", "01", ""},
        {"01", "02", "01,02", "01"},
        {"01,02", "02", "01,02", "01"},  // a code already in it is not added again
        {"11", "1", "11,1", "11"},       // a code that is only part of another one is added
        {"01,02,03", "04", "01,02,03,04", "01,02,03"},
    };
    for (const Caso& c : casos) {
        const QString agregada = agregarCodigo(QString::fromLatin1(c.secuencia), QString::fromLatin1(c.codigo));
        EXPECT_EQ(agregada, QString::fromLatin1(c.agregada)) << c.secuencia << "+" << c.codigo;
        EXPECT_EQ(quitarUltimoCodigo(agregada), QString::fromLatin1(c.sinUltimo)) << c.agregada;
    }
    EXPECT_EQ(quitarUltimoCodigo(QString()), QString());
}

}  // namespace
}  // namespace qor::touch
