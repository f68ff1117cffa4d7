#include "platform/ui/progress.h"

#include "platform/ui/installed_service.h"

namespace qor::ui {

using Installed = InstalledService<ProgressReporter, ProgressReporter>;

ProgressReporter& progress()
{
    return Installed::get();
}

std::shared_ptr<ProgressReporter> setProgressReporter(std::shared_ptr<ProgressReporter> reporter)
{
    return Installed::install(std::move(reporter));
}

ProgressScope::ProgressScope(const QString& message, int maximum)
{
    progress().show(message);
    progress().setMaximum(maximum);
    progress().setPosition(0);
}

ProgressScope::~ProgressScope()
{
    progress().close();
}

void ProgressScope::step(const QString& item)
{
    if (!item.isEmpty()) progress().setItem(item);
    progress().setPosition(++position_);
}

void ProgressScope::setPosition(int position)
{
    position_ = position;
    progress().setPosition(position);
}

}  // namespace qor::ui
