#include "platform/paths/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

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

QString entryIgnoringCase(const QString& folder, const QString& name)
{
    const QString exact = joinPath(folder, name);
    if (QFileInfo::exists(exact)) return exact;
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    for (const QString& entry : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return joinPath(folder, entry);
    return {};
}

}  // namespace qor::paths
