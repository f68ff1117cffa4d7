#pragma once
// What the consoles and the touch launcher need of the screens, put in place once at
// start-up (after the global objects exist): the windows of the touch pages, and the
// screens the console commands open.

namespace qor {

void instalarPantallasDeHerramientas();

}  // namespace qor
