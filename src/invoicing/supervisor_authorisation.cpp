#include "app/menu/global_m.h"
#include "invoicing/global_f.h"

namespace qor {

bool TGlobalF::validaUsu(const QString& caption, const QString& cajaClave, const QString& mensaje, const QString& modo)
{
    return GlobalM().autorizar(caption, cajaClave, modo, mensaje);
}

}  // namespace qor
