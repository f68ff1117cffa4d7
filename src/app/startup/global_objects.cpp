#include "app/startup/global_objects.h"

#include "app/menu/global_m.h"
#include "accounting/datos_c.h"
#include "app/startup/datos_c_aux.h"
#include "core/lib/lib.h"
#include "core/services/global_c.h"
#include "einvoice/global_fel.h"
#include "inventory/global_i.h"
#include "invoicing/global_f.h"
#include "receivables/global_car.h"
#include "treasury/global_t.h"

namespace qor {

GlobalObjects::GlobalObjects()
    : datosC_(std::make_unique<TDatosC>()),
      datosCAux_(std::make_unique<TDatosCAux>()),
      lib_(std::make_unique<TLib>()),
      globalCar_(std::make_unique<TGlobalCar>()),
      globalF_(std::make_unique<TGlobalF>()),
      globalT_(std::make_unique<TGlobalT>()),
      globalI_(std::make_unique<TGlobalI>()),
      globalC_(std::make_unique<TGlobalC>()),
      globalFEL_(std::make_unique<TGlobalFEL>()),
      globalM_(std::make_unique<TGlobalM>())
{
    datosC_->DataModuleCreate();  // its datasets run on TDatosCAux's connections
}

GlobalObjects::~GlobalObjects()
{
    globalM_.reset();
    globalFEL_.reset();
    globalC_.reset();
    globalI_.reset();
    globalT_.reset();
    globalF_.reset();
    globalCar_.reset();
    lib_.reset();
    datosC_.reset();
    datosCAux_.reset();
}

}  // namespace qor
