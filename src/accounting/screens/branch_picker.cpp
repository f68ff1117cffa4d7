#include "accounting/api/branch_picker.h"

#include "accounting/screens/branch_screen.h"
#include "core/forms/screen_registry.h"

namespace qor {

std::optional<QString> elegirSucursal()
{
    return pick<TSucursal>();
}

}  // namespace qor
