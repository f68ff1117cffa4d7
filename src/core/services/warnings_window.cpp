#include "core/services/warnings_window.h"

#include "platform/ui/dialog_service.h"
#include "platform/ui/installed_service.h"

namespace qor {

namespace {
using Installed = ui::InstalledService<WarningsWindow, WarningsWindow>;
}  // namespace

void WarningsWindow::showModal()
{
    ui::dialogs().message(lines_.join(QLatin1Char('\n')));
}

WarningsWindow& warningsWindow()
{
    return Installed::get();
}

std::shared_ptr<WarningsWindow> setWarningsWindow(std::shared_ptr<WarningsWindow> window)
{
    return Installed::install(std::move(window));
}

}  // namespace qor
