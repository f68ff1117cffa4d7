#include "platform/spreadsheet/work_folder.h"

#include <QDir>
#include <QStandardPaths>

namespace qor::sheet {

namespace {
std::function<QString()>& resolver()
{
    static std::function<QString()> r;
    return r;
}

QString defaultFolder()
{
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return docs.isEmpty() ? QDir::homePath() : docs;
}
}  // namespace

QString workFolder()
{
    const QString folder = resolver() ? resolver()() : QString();
    return folder.trimmed().isEmpty() ? defaultFolder() : folder;
}

void setWorkFolderResolver(std::function<QString()> r)
{
    resolver() = std::move(r);
}

QString pathInFolder(const QString& folder, const QString& relative)
{
    QString rel = relative;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString dir = folder;
    dir.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (dir.isEmpty()) return rel;
    while (rel.startsWith(QLatin1Char('/'))) rel.remove(0, 1);
    return dir.endsWith(QLatin1Char('/')) ? dir + rel : dir + QLatin1Char('/') + rel;
}

}  // namespace qor::sheet
