#include "platform/ui/desktop_service.h"

namespace qor::ui {

using Installed = InstalledService<DesktopService, HeadlessDesktopService>;

DesktopService& desktop()
{
    return Installed::get();
}

std::shared_ptr<DesktopService> setDesktopService(std::shared_ptr<DesktopService> service)
{
    return Installed::install(std::move(service));
}

std::optional<QString> HeadlessDesktopService::saveFileName(const QString& caption, const QString&,
                                                            const QString&, const QString&)
{
    asked_.push_back(caption);
    if (choices_.empty()) return std::nullopt;
    const QString choice = choices_.front();
    choices_.pop_front();
    if (choice.isNull()) return std::nullopt;
    return choice;
}

bool HeadlessDesktopService::openDocument(const QString& path)
{
    opened_.push_back(path);
    return true;
}

}  // namespace qor::ui
