#pragma once
// The windows of the program's start (company, login, branch and period) over the main
// window, and the start-up companions joined to the menus ("Pensamientos", "Contáctenos",
// "Acerca de...") with the customer-service window after login.

#include "app/startup/program_start.h"

namespace qor {

class TPrincipalC;

// The dialogs of the start, shown modally; the main window connects at its end.
PantallasInicio pantallasInicio(TPrincipalC& principal);
// Registers the companion screens in the menus and the notices after login.
void registrarPantallasInicio();

}  // namespace qor
