#include "core/session/datos_c_aux.h"

namespace qor {

TDatosCAux::TDatosCAux()
{
    for (db::Connection* c : {&IBCBDActual, &IBCBDAdmin, &IBCBDLog, &IBCBDAnterior, &IBCBDOficial,
                              &IBCBDAnoAnterior, &IBCBDTemporal})
        Modulo.addConnection(*c);
    Modulo.add(QSeleccion);
    QSeleccion.setConnection(&IBCBDActual);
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
