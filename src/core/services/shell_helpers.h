#pragma once
// Small helpers of TGlobalC around start-up and files: the check of the user's work folder
// at login, running another program and waiting for it, a picture file loaded for the
// screens, and whether a file exists.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "core/services/global_state.h"

namespace qor {

class ShellHelpers : public virtual GlobalCState {
public:
    // The folder that serves a user whose work folder is missing and cannot be created.
    QString gCarpetaTempo = defaultCarpetaTempo();
    // The picture cargarjpg loaded (the bytes of a JPEG file); the screens show it.
    QByteArray gimgpic;

    // Makes sure the user's work folder (setting "GRUTAUSU" + login name) exists, telling
    // the user when it had to be created or replaced by gCarpetaTempo (then stored for the
    // user). Never stops the login.
    void verificaTempo();
    // Runs the program with its arguments (no shell) and returns when it has ended, letting
    // the user interface run meanwhile. A program that does not start returns at once: false.
    static bool RunAndWaitShell(const QString& programa, const QStringList& argumentos);
    // Loads a JPEG file into gimgpic when the file exists; a file that is not a JPEG image
    // raises std::runtime_error.
    void cargarjpg(const QString& ruta);
    // The path names an existing file (not a folder) that a listing of its folder finds.
    static bool ArchivoExiste(const QString& ruta);

    static QString defaultCarpetaTempo();
};

}  // namespace qor
