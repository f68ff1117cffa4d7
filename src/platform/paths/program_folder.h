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

}  // namespace qor::paths
