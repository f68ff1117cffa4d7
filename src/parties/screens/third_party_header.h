#pragma once
// The identification header of the screen of third parties, beyond the shell's code,
// number, name and document type: the dates, the box "Inactivo" (the activation from the
// header), the identity-card reader, the legal nature with the natural-person and
// legal-person layouts, the place and date of issue, the tax name and the four name
// parts. Leaving the document type proposes the number from the code; leaving the number
// checks its digit and fetches the buyer's name and e-mail; leaving the name splits it.

namespace qor {

class TTerceros;

void agregarEncabezadoTercero(TTerceros& pantalla);

}  // namespace qor
