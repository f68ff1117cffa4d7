#pragma once
// TGlobalT: the global service object of payables and treasury. For now it holds the settings
// the settings cache copies into it; its services join it as they are built.

#include "core/single_instance.h"
#include "treasury/api/payable_posting.h"
#include "treasury/api/settings_fields_t.h"

namespace qor {

class TGlobalT : public SingleInstance<TGlobalT>, public SettingsFieldsT, public PayablePosting {
public:
    TGlobalT() = default;
    TGlobalT(const TGlobalT&) = delete;
    TGlobalT& operator=(const TGlobalT&) = delete;
};

inline TGlobalT& GlobalT()
{
    return TGlobalT::get();
}

}  // namespace qor
