#pragma once
// Where layout files are found: first in the folders given (the folder of specific
// layouts of the company, branch or user), then in the "layouts" folder of the program.

#include <QString>
#include <QStringList>

namespace qor::report {

// The "layouts" folder beside the program.
QString programLayoutsFolder();

// The path of the layout file, or empty when no folder holds it (a name that differs in
// case only is accepted). A name with a folder
// part is refused (empty): layout names are plain file names.
QString findLayoutFile(const QString& fileName, const QStringList& folders);

}  // namespace qor::report
