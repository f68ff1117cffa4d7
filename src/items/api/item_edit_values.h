#pragma once
// What the item screen leaves for the item save rules while an item is inserted or edited:
// the code and name when the edit began, and the branch's prices and stock limits as the
// last refresh showed them (prices "###########0.00", stock "###,###,###,##0.00").
// Held by the inventory data module (TDatosI::valoresArticulo).

#include <QString>
#include <array>

namespace qor {

struct ValoresEdicionArticulo {
    QString gcodmat;  // the code when the edit began (empty while inserting)
    QString gnommat;  // the name when the edit began
    QString gmatactual;  // TGlobalF.gmatactual: the code at the start of an edit
    std::array<QString, 5> gprecio;   // gprecio1-5
    std::array<QString, 5> gprecioM;  // gprecioM1-5
    QString gexistmin;
    QString gexistmax;
};

}  // namespace qor
