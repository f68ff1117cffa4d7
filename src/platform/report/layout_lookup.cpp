#include "platform/report/layout_lookup.h"

#include <QFileInfo>

#include "platform/paths/program_folder.h"

namespace qor::report {

QString programLayoutsFolder()
{
    return paths::joinPath(paths::programFolder(), QStringLiteral("layouts"));
}

QString findLayoutFile(const QString& fileName, const QStringList& folders)
{
    const QString name = fileName.trimmed();
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name == QLatin1String("..") ||
        name == QLatin1String("."))
        return {};
    QStringList all = folders;
    all << programLayoutsFolder();
    for (const QString& folder : all) {
        if (folder.isEmpty()) continue;
        // layouts copied from other systems may differ in case only
        const QString path = paths::entryIgnoringCase(folder, name);
        if (!path.isEmpty() && QFileInfo(path).isFile()) return path;
    }
    return {};
}

}  // namespace qor::report
