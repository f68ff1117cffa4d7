#pragma once
// TGlobalI: the global service object of inventory: purchases, inventory notes,
// consumptions and transfers. For now it holds the settings
// the settings cache copies into it; its services join it as they are built.

#include <QDate>
#include <QString>

#include "core/single_instance.h"
#include "inventory/api/inventory_posting.h"
#include "inventory/api/settings_fields_i.h"

namespace qor {

class TGlobalI : public SingleInstance<TGlobalI>, public SettingsFieldsI, public InventoryPosting {
public:
    TGlobalI() = default;
    TGlobalI(const TGlobalI&) = delete;
    TGlobalI& operator=(const TGlobalI&) = delete;

    // The database server's date and time when the branch synchronisation was last started.
    QDate vFechaInicialSinc;
    QString vHoraInicialSinc;
};

inline TGlobalI& GlobalI()
{
    return TGlobalI::get();
}

}  // namespace qor
