#pragma once
// The program folder: where the program file lives, and beside it the companion programs
// and the "layouts" folder of the report layouts it ships. Tests point it elsewhere.

#include <QString>

namespace qor::paths {

// The folder of the running program (no closing separator).
QString programFolder();
// Puts another folder in its place (tests, tools); an empty text restores the default.
void setProgramFolder(const QString& folder);

// A path joined to a folder, whatever separator the folder text ends with.
QString joinPath(const QString& folder, const QString& name);
// The path of the file or folder of that name in the folder: the exact name first, else
// one that differs in case only ("FIN.TXT" for "fin.txt"); empty when there is none.
QString entryIgnoringCase(const QString& folder, const QString& name);

}  // namespace qor::paths
