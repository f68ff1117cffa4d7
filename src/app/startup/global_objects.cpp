#include "app/startup/global_objects.h"

#include "app/startup/datos_c_aux.h"
#include "core/lib/lib.h"
#include "core/services/global_c.h"

namespace qor {

GlobalObjects::GlobalObjects()
    : datosCAux_(std::make_unique<TDatosCAux>()),
      lib_(std::make_unique<TLib>()),
      globalC_(std::make_unique<TGlobalC>())
{
}

GlobalObjects::~GlobalObjects()
{
    globalC_.reset();
    lib_.reset();
    datosCAux_.reset();
}

}  // namespace qor
