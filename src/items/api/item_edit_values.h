#pragma once
// What the item screen leaves for the item save rules while an item is inserted or edited:
// the code and name when the edit began, and the branch's prices and stock limits as the
// last refresh showed them (prices "###########0.00", stock "###,###,###,##0.00"); and what
// the item dataset keeps when an edit begins, for the change log.
// Held by the inventory data module (TDatosI::valoresArticulo).

#include <QString>
#include <QStringList>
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

    // Kept when editing began (the dataset's before-edit event), for the change log.
    QString gunidad, gunimay;  // UNIDAD, UNIMAY
    QString ggrupoart;         // the group's code
    QString gtipomat;          // TIPMAT
    qint64 gfactor = 0, gfactorgbl = 0;  // FACTOR, FACTORGLB as whole numbers
    QString ggrupocont;        // GCMATID
    QString gcodigobarr;       // CODBARRA
    QString ginactivo;         // the branch row's INACTIVO
    std::array<double, 5> gdescuento{};  // the branch row's DESCUENTO1-5
    double gdctomax = 0;       // the branch row's DCTOMAX
    QString giva;              // the VAT type's code
    // The change log of the edit being saved, written once it is stored.
    QStringList cambiosPendientes;
};

}  // namespace qor
