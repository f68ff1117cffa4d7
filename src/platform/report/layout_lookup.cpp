#include "platform/report/layout_lookup.h"

#include <QDir>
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
        const QFileInfo f(paths::joinPath(folder, name));
        if (f.isFile()) return f.filePath();
        // layouts copied from other systems may differ in case only
        const QStringList entries = QDir(folder).entryList(QDir::Files);
        for (const QString& entry : entries)
            if (entry.compare(name, Qt::CaseInsensitive) == 0) return paths::joinPath(folder, entry);
    }
    return {};
}

}  // namespace qor::report
