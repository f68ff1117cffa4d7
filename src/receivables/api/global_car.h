#pragma once
// TGlobalCar: the global service object of receivables. For now it holds the settings
// the settings cache copies into it; its services join it as they are built.

#include "core/single_instance.h"
#include "receivables/api/receivable_posting.h"
#include "receivables/api/settings_fields_car.h"

namespace qor {

class TGlobalCar : public SingleInstance<TGlobalCar>, public SettingsFieldsCar, public ReceivablePosting {
public:
    TGlobalCar() = default;
    TGlobalCar(const TGlobalCar&) = delete;
    TGlobalCar& operator=(const TGlobalCar&) = delete;
};

inline TGlobalCar& GlobalCar()
{
    return TGlobalCar::get();
}

}  // namespace qor
