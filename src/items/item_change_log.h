#pragma once
// The change log of an edited item: one audit line for every value the edit changed, in a
// fixed order, comparing values rather than the texts that show them (numbers to two
// decimals, texts trimmed). Lines name the item by its code before the edit, except the
// unit lines, which name it by the new code.
//
//   QStringList lineas = ItemChangeLog::lineas(ds, pantalla, DatosI().valoresArticulo, tr);

#include <QStringList>

namespace qor::data {
class Dataset;
}
namespace qor::db {
class Transaction;
}

namespace qor {

class PantallaDuena;
struct ValoresEdicionArticulo;

class ItemChangeLog {
public:
    // The values before are those kept when the edit began; after, the item row, the
    // screen's texts and the branch row read back in tr (where it was just written).
    static QStringList lineas(data::Dataset& ds, PantallaDuena& p, const ValoresEdicionArticulo& antes,
                              db::Transaction& tr);
    // Keeps the values before of the item row and its branch row when an edit begins.
    static void tomarAntes(data::Dataset& ds, ValoresEdicionArticulo& antes);
};

}  // namespace qor
