#include "parties/api/utility_billing_screens.h"

namespace qor {

PantallasServiciosPublicos& pantallasServiciosPublicos()
{
    static PantallasServiciosPublicos p;
    return p;
}

}  // namespace qor
