#pragma once
// The size-and-colour variants of an item: a code of four characters, the size's code
// (TALLA.CODTALLA) followed by the colour's (COLOR.CODCOLOR), each variant kept as a bar
// code row of the item (DEMATBARRA with its TALLAID and COLORID).

#include <QString>

namespace qor {

class SizeColourVariants {
public:
    // True when the size and the colour of the code exist and the item counts in sizes and
    // colours (TIPSERIAL "T"); the item's bar code row of that variant is created when it has
    // none (the bar code given, else the item's code followed by the size and colour codes).
    // False after a warning naming what is missing.
    static bool ExisTallaColor(const QString& codigo, const QString& codbarra, int matid);
};

}  // namespace qor
