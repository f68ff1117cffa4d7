#include "platform/paths/program_folder.h"

#include <QCoreApplication>

namespace qor::paths {

namespace {
QString& overridden()
{
    static QString folder;
    return folder;
}
}  // namespace

QString programFolder()
{
    if (!overridden().isEmpty()) return overridden();
    return QCoreApplication::applicationDirPath();
}

void setProgramFolder(const QString& folder)
{
    overridden() = folder;
}

QString joinPath(const QString& folder, const QString& name)
{
    if (folder.isEmpty()) return name;
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))) return folder + name;
    return folder + QLatin1Char('/') + name;
}

}  // namespace qor::paths
