#include "core/lib/desktop_launcher.h"

#include <QFileInfo>
#include <QProcess>

namespace qor {

namespace {

std::shared_ptr<DesktopLauncher>& current()
{
    static std::shared_ptr<DesktopLauncher> l = std::make_shared<DesktopLauncher>();
    return l;
}

}  // namespace

bool DesktopLauncher::open(const QString& file, const QStringList& args, const QString& folder)
{
    const QFileInfo fi(file);
    if (fi.isFile() && fi.isExecutable()) return QProcess::startDetached(file, args, folder);
    return QProcess::startDetached(QStringLiteral("xdg-open"), {file}, folder);
}

DesktopLauncher& desktopLauncher()
{
    return *current();
}

std::shared_ptr<DesktopLauncher> setDesktopLauncher(std::shared_ptr<DesktopLauncher> launcher)
{
    std::shared_ptr<DesktopLauncher> previous = current();
    current() = launcher ? std::move(launcher) : std::make_shared<DesktopLauncher>();
    return previous;
}

}  // namespace qor
