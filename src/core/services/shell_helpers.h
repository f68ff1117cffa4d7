#pragma once
// Small helpers around start-up and files: the check of the user's work folder at login,
// running another program and waiting for it, a picture file loaded for the screens, and
// whether a file exists.

#include <QString>
#include <QStringList>

namespace qor {

class ShellHelpers {
public:
    // Makes sure the user's work folder (setting "GRUTAUSU" + login name) exists, telling
    // the user when it had to be created or replaced by gCarpetaTempo (then stored for the
    // user). Never stops the login.
    static void verificaTempo();
    // Runs the program with its arguments (no shell) and returns when it has ended, letting
    // the user interface run meanwhile. A program that does not start returns at once: false.
    static bool RunAndWaitShell(const QString& programa, const QStringList& argumentos);
    // Loads a JPEG file into gimgpic when the file exists; a file that is not a JPEG image
    // raises std::runtime_error.
    static void cargarjpg(const QString& ruta);
    // The path names an existing file (not a folder) that a listing of its folder finds.
    static bool ArchivoExiste(const QString& ruta);
    // The folder that serves a user without a work folder (TGlobalC.gCarpetaTempo at start).
    static QString defaultCarpetaTempo();
};

}  // namespace qor
