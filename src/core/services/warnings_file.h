#pragma once
// The warnings file of a long process: the process does not stop at the first problem but
// writes one line per warning into a text file of the user's work folder, and at the end
// opens it for the user. A file that another run still holds is left alone: the run takes
// the next free numbered name.

#include <QString>

namespace qor {

class WarningsFile {
public:
    // Creates the warnings file of the work folder empty and leaves it open; when the name
    // in use is busy, the first free of "advertencias0.log" to "advertencias10.log" (the
    // name is kept for the next runs). False, after an error message, when none is free.
    static bool CrearErroresLog();
    // A process's warning: one line of the file; sets gerror.
    static void EscribirAdvertencia(const QString& linea);
    // The end of the run: closes the file and, when a warning was written, shows the
    // process's message and opens the file in the desktop's text editor.
    static void CerrarErroresLog(const QString& mensaje);
    // Closes the file and opens it in the desktop's text editor, without a message.
    static void AbrirErroresLog();

    // The user's work folder, ending with its separator (setting "GRUTAUSU" + login name).
    static QString carpetaTrabajo();
};

}  // namespace qor
