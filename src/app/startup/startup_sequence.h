#pragma once
// The steps of the program's start between the administration database and the main
// window, shared by the program and its tests: the company opened at start, the right to
// enter, and the audit line of the entry.

namespace qor::startup {

// Opens the company of EMPRESA= in "ADMINBD.inf" (until the company list is on screen,
// without it: LISTADO=, the company last opened, else the first one), inside the progress
// window. False when the program must end.
bool abrirEmpresaInicial();
// After login: the user may enter some module (gmoduloactivo chosen); false after the
// message when not.
bool derechoDeEntrada();
// The audit line of the entry into the module.
void registrarEntrada();

}  // namespace qor::startup
