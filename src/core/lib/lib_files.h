#pragma once
// File helpers of TLib: is a file held by another process, wait until a file stops
// growing, open a file or program for the user, create a folder.

#include <QString>
#include <chrono>

namespace qor {

class LibFiles {
public:
    // True when the file exists and cannot be opened, or another process holds a lock on
    // it; false when it is free or does not exist.
    static bool IsFileOpen(const QString& FileName);
    // Waits while the file's size keeps changing (checked every 100 ms, 5 s at most); a
    // missing file returns at once.
    static void EsperarArchivoCompleto(const QString& FilePath);
    // Opens a file, or runs a program, through the desktop launcher. Params: a file that
    // exists is waited for and passed as one argument; any other text is split into
    // arguments as a command line would be, without any shell. ShowCmd (the window state
    // asked of the desktop) is not used here. True when it started.
    static bool ExecuteFile(const QString& FileName, const QString& Params, const QString& DefaultDir,
                            int ShowCmd = 1);
    // True when the folder exists or could be created (one level); otherwise a warning.
    static bool CrearNuevaCarpeta(const QString& vruta);
};

}  // namespace qor
