#pragma once
// The posting services of inventory that other areas call by a document's id: purchases,
// inventory notes, consumptions, purchase orders, incoming remissions and purchase returns.
//
// The services are virtual so the tests of their callers can put recording doubles in place.
//
// INCOMPLETE: the postings themselves belong to inventory and are not built yet; until
// then each one tells its caller (a dialog, or a warning line in a batch run) that the
// posting of that document is not available, and answers false.

#include <QString>

namespace qor {

class InventoryPosting {
public:
    virtual ~InventoryPosting() = default;

    // vmodo: true posts, false reverses; vprog: a user at the screen, else a batch run;
    // vanular: the reversal voids the order; vcalval: the values are computed first.
    // True when the document was posted, reversed or voided.
    virtual bool AsentarCompra(const QString& vkardexid, bool vmodo, bool vprog);
    virtual bool AsentarNotaInv(const QString& vkardexid, bool vmodo, bool vprog);
    virtual bool AsentarConsumo(const QString& vkardexid, bool vmodo, bool vprog);
    virtual bool AsentarPedCompra(const QString& vkardexid, bool vmodo, bool vprog, bool vanular);
    virtual bool AsentarRemEntrada(const QString& vkardexid, bool vmodo, bool vprog);
    virtual bool AsentarDevCompra(const QString& vkardexid, bool vmodo, bool vprog, bool vcalval);
};

}  // namespace qor
