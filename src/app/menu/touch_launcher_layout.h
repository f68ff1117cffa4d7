#pragma once
// The arithmetic of a page of the touch-screen launcher: how many slots a page has, in how
// many lines they are laid out, the size of a button and where each slot goes; and the
// sequence of button codes a cashier builds by touching a path of buttons.
//
// A page of n buttons has n + 4 slots (its buttons, the navigation buttons and room), one
// more when n + 4 is not a multiple of 3. FILASCOLUM is the number of rows (horizontal
// layout) or columns (vertical layout); the lines are the slots divided by it, rounded up.
// Horizontal: each row holds "lines" buttons; vertical: each column does.

#include <QRect>
#include <QString>
#include <vector>

namespace qor::touch {

int casillas(int botones);
// At least 1. A FILASCOLUM of 0 (or less) counts as 1 here and for the sizes: the page is
// one column (vertical) or one row (horizontal) holding every slot.
int lineas(int casillas, int filascolum);

struct TamanoBoton {
    int ancho = 0;
    int alto = 0;
};
// The size of every button of a page: the page less its margins, shared by the lines one
// way and by FILASCOLUM (0 counts as 1) the other.
TamanoBoton tamanoBoton(int anchoPagina, int altoPagina, int lineas, int filascolum, bool horizontal);
// The rectangles of the slots, in the order the buttons take them: from (5, 5), down a
// column (vertical) or along a row (horizontal) for "lines" slots, then the next one.
std::vector<QRect> posiciones(int casillas, int lineas, TamanoBoton tamano, bool horizontal);

// The sequence: button codes separated by commas. A code joins it unless it is in it
// already; the last one leaves it (a sequence without a comma becomes empty).
QString agregarCodigo(const QString& secuencia, const QString& codigo);
QString quitarUltimoCodigo(const QString& secuencia);

}  // namespace qor::touch
