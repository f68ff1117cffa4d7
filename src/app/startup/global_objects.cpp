#include "app/startup/global_objects.h"

#include "accounting/datos_c.h"
#include "app/menu/global_m.h"
#include "app/menu/touch_launcher.h"
#include "app/schema/database_creator.h"
#include "app/schema/schema_version_check.h"
#include "core/lib/lib.h"
#include "core/session/datos_c_aux.h"
#include "core/session/global_c.h"
#include "einvoice/api/global_fel.h"
#include "inventory/api/global_i.h"
#include "invoicing/api/datos_f.h"
#include "invoicing/api/global_f.h"
#include "items/api/datos_i.h"
#include "receivables/api/global_car.h"
#include "treasury/api/global_t.h"

namespace qor {

GlobalObjects::GlobalObjects()
    : datosC_(std::make_unique<TDatosC>()), datosCAux_(std::make_unique<TDatosCAux>()), lib_(std::make_unique<TLib>()),
      datosF_(std::make_unique<TDatosF>()),
      globalCar_(std::make_unique<TGlobalCar>()), globalF_(std::make_unique<TGlobalF>()),
      datosI_(std::make_unique<TDatosI>()),
      globalT_(std::make_unique<TGlobalT>()), globalI_(std::make_unique<TGlobalI>()),
      globalC_(std::make_unique<TGlobalC>()), globalFEL_(std::make_unique<TGlobalFEL>()),
      globalM_(std::make_unique<TGlobalM>()), schemaVersionCheck_(std::make_unique<SchemaVersionCheck>()),
      touchLauncher_(std::make_unique<TouchLauncher>())
{
    datosC_->DataModuleCreate();  // its datasets run on TDatosCAux's connections
    datosF_->DataModuleCreate();
    datosI_->DataModuleCreate();
    installDatabaseCreation();    // new companies are made from the schema scripts
}

GlobalObjects::~GlobalObjects()
{
    touchLauncher_.reset();
    schemaVersionCheck_.reset();
    globalM_.reset();
    globalFEL_.reset();
    globalC_.reset();
    globalI_.reset();
    globalT_.reset();
    datosI_.reset();
    globalF_.reset();
    globalCar_.reset();
    datosF_.reset();
    lib_.reset();
    datosC_.reset();
    datosCAux_.reset();
}

}  // namespace qor
