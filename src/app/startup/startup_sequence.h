#pragma once
// The steps of the program's start between the administration database and the main
// window, shared by the program and its tests: the company opened at start, the right to
// enter, and the audit line of the entry.

#include <functional>

namespace qor::startup {

// Opens the company at start: the default company (EMPRESA= of "ADMINBD.inf", or the
// company code of the server mode) inside the progress window, else the company dialog,
// which opens the chosen one or gives up. False (gsalir set) when the program must end.
bool abrirEmpresaInicial(const std::function<void()>& dialogoEmpresas, bool servidor = false);
// After login: the user may enter some module (gmoduloactivo chosen); false after the
// message when not.
bool derechoDeEntrada();
// The audit line of the entry into the module.
void registrarEntrada();

}  // namespace qor::startup
