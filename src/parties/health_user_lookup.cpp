#include "parties/api/health_user_lookup.h"

namespace qor {

BuscarUsuarioSalud& buscarUsuarioSalud()
{
    static BuscarUsuarioSalud buscar;
    return buscar;
}

}  // namespace qor
