#include "core/lib/desktop_launcher.h"

#include <QFileInfo>
#include <QProcess>

#include "platform/ui/desktop_service.h"
#include "platform/ui/installed_service.h"

namespace qor {

using Installed = ui::InstalledService<DesktopLauncher, DesktopLauncher>;

bool DesktopLauncher::open(const QString& file, const QStringList& args, const QString& folder)
{
    const QFileInfo fi(file);
    if (fi.isFile() && fi.isExecutable()) return QProcess::startDetached(file, args, folder);
    return ui::desktop().openDocument(file);
}

DesktopLauncher& desktopLauncher()
{
    return Installed::get();
}

std::shared_ptr<DesktopLauncher> setDesktopLauncher(std::shared_ptr<DesktopLauncher> launcher)
{
    return Installed::install(std::move(launcher));
}

}  // namespace qor
