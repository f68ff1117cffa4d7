#pragma once
// The user's allowed lists of invoicing and inventory that the permission checks read
// (permissions.h): prefixes, excluded prefixes, warehouses and cost centres, each a text
// of codes separated by commas. The settings cache fills them; invoicing's global object
// TGlobalF holds them among its settings, and this part of it registers itself so the
// checks reach the lists without knowing invoicing.

#include <QString>

#include "core/single_instance.h"

namespace qor {

struct ListasPermitidasF : SingleInstance<ListasPermitidasF> {
    QString gcadPrefijos;    // GCADPREFIJOS + user: invoicing prefixes
    QString gcadexcprefact;  // GCADEXCPREFACT + user: excluded invoicing prefixes
    QString gbodper;         // GBODPERFV + user: warehouses of sales documents
    QString gbodperInv;      // GBODPERINV + user: warehouses of inventory and purchase documents
    QString gccostosperi;    // GCCOSTOSPERI + user: cost centres in the inventory module
    QString gccostosperf;    // GCCOSTOSPERF + user: cost centres in the other modules
};

}  // namespace qor
