#pragma once
// The pop-up menu items of the screen of third parties that identify it: "Activar Tercero"
// (captioned "Inactivar Tercero" while the stored mark is not "S"), "Historial Activación /
// Inactivación" (permission "D79") and "Editar Nombre Tributario" (permission "D81").

namespace qor {

class TTerceros;

void instalarMenuIdentificacion(TTerceros& pantalla);

}  // namespace qor
