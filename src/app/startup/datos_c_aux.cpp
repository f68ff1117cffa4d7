#include "app/startup/datos_c_aux.h"

namespace qor {

TDatosCAux::TDatosCAux()
{
    for (db::Connection* c : {&IBCBDActual, &IBCBDAdmin, &IBCBDLog, &IBCBDAnterior, &IBCBDOficial,
                              &IBCBDAnoAnterior, &IBCBDTemporal})
        Modulo.addConnection(*c);
}

TDatosCAux::~TDatosCAux()
{
    closeAll();
}

void TDatosCAux::closeAll()
{
    for (db::Connection* c : {&IBCBDActual, &IBCBDAnterior, &IBCBDOficial, &IBCBDAnoAnterior,
                              &IBCBDTemporal, &IBCBDLog, &IBCBDAdmin})
        c->close();
}

}  // namespace qor
