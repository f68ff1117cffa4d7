#include "platform/ui/dialog_service.h"

namespace qor::ui {

using Installed = InstalledService<DialogService, SilentDialogService>;

DialogService& dialogs()
{
    return Installed::get();
}

std::shared_ptr<DialogService> setDialogService(std::shared_ptr<DialogService> service)
{
    return Installed::install(std::move(service));
}

}  // namespace qor::ui
