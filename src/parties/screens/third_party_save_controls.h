#pragma once
// The screen of third parties and the save checks of a third party: the screen's unbound
// controls read by name into the checks' input, and the checks' answer put back on the
// screen (a refusal's message, tab and focus; the texts the checks proposed).

#include "parties/third_party_save_checks.h"

namespace qor {

class TTerceros;

// The plain edits (text as typed), check boxes (ticked) and combos (item position) of
// the screen, by their object names.
ControlesTercero leerControlesTercero(const TTerceros& pantalla);

// Shows the refusal's message (warning or information), brings its tab to the front and
// puts the focus on its control; the post itself is cancelled by the caller.
void aplicarRechazoTercero(TTerceros& pantalla, const RechazoTercero& rechazo);

// Writes the texts the checks put in (the company's city and its name) into the edits
// and labels of those names.
void mostrarPropuestasTercero(TTerceros& pantalla, const std::map<QString, QString>& textos);

}  // namespace qor
