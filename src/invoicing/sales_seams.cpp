#include "invoicing/api/sales_seams.h"

namespace qor {

GanchosVentas& ganchosVentas()
{
    static GanchosVentas g;
    return g;
}

}  // namespace qor
