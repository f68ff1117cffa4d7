#pragma once
// The warnings file of a long process: the process does not stop at the first problem but
// writes one line per warning into a text file of the user's work folder, and at the end
// opens it for the user. A file that another run still holds is left alone: the run takes
// the next free numbered name.

#include <QFile>
#include <QString>

#include "core/services/global_state.h"

namespace qor {

// The open warnings file: Windows-1252 text, one line per warning, lines ended by CR LF.
// While open, it holds an exclusive lock, so another run sees the file as busy.
class WarningsWriter {
public:
    WarningsWriter() = default;
    ~WarningsWriter() { close(); }
    WarningsWriter(const WarningsWriter&) = delete;
    WarningsWriter& operator=(const WarningsWriter&) = delete;

    // Creates the file empty and keeps it open; false when it is busy or cannot be written
    // (a busy file is left as it was).
    bool create(const QString& path);
    void writeLine(const QString& line);
    void close();
    bool isOpen() const { return file_.isOpen(); }
    QString fileName() const { return file_.fileName(); }

private:
    QFile file_;
};

class WarningsFile : public virtual GlobalCState {
public:
    WarningsWriter gFlogAdvertencias;                           // the open warnings file
    QString gNomErrores = QStringLiteral("advertencias.log");  // its name in the work folder

    // Creates the warnings file of the work folder empty and leaves it open; when the name
    // in use is busy, the first free of "advertencias0.log" to "advertencias10.log" (the
    // name is kept for the next runs). False, after an error message, when none is free.
    bool CrearErroresLog();
    // A process's warning: one line of the file; sets gerror.
    void EscribirAdvertencia(const QString& linea);
    // The end of the run: closes the file and, when a warning was written, shows the
    // process's message and opens the file in the desktop's text editor.
    void CerrarErroresLog(const QString& mensaje);
    // Closes the file and opens it in the desktop's text editor, without a message.
    void AbrirErroresLog();

    // The user's work folder, ending with its separator (setting "GRUTAUSU" + login name).
    QString carpetaTrabajo();
};

}  // namespace qor
