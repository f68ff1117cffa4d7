#include "invoicing/api/global_f.h"

#include "core/services/supervisor_authorisation.h"

namespace qor {

bool TGlobalF::validaUsu(const QString& caption, const QString& cajaClave, const QString& mensaje, const QString& modo)
{
    return SupervisorAuthorisation::autorizar(caption, cajaClave, modo, mensaje);
}

}  // namespace qor
