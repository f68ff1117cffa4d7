#pragma once
// Where the refusals of a posting go. A user at the screen sees a warning dialog, or, while an
// unattended caller (the embedded HTTP server) raises TGlobalC.vweb, the text is added to
// TGlobalC.vmensajeweb for that caller to read. A batch process writes a line into the warnings
// window (when the run shows its warnings on screen, gLogMEMOAsenPend) or into the warnings
// file, and raises gerror.

#include <QString>

namespace qor::asiento {

// The standard report: the screen text with vprog, else the batch text.
void reportar(const QString& pantalla, const QString& lote, bool vprog);
// One batch warning line (window or file); raises gerror.
void advertir(const QString& linea);
// Adds a text to vmensajeweb (a line break between texts).
void mensajeWeb(const QString& texto);
// What a posting (asentar) or a reversal of `documento` (type, prefix and number) says when
// another user holds the voucher past every retry.
QString comprobanteBloqueado(const QString& documento, bool asentar);

}  // namespace qor::asiento
