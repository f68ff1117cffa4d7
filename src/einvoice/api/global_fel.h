#pragma once
// TGlobalFEL: the global service object of electronic invoicing. For now it holds the settings
// the settings cache copies into it; its services join it as they are built.

#include "core/single_instance.h"
#include "einvoice/api/settings_fields_fel.h"

namespace qor {

class TGlobalFEL : public SingleInstance<TGlobalFEL>, public SettingsFieldsFEL {
public:
    TGlobalFEL() = default;
    TGlobalFEL(const TGlobalFEL&) = delete;
    TGlobalFEL& operator=(const TGlobalFEL&) = delete;
};

inline TGlobalFEL& GlobalFEL()
{
    return TGlobalFEL::get();
}

}  // namespace qor
