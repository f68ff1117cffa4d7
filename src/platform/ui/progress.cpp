#include "platform/ui/progress.h"

namespace qor::ui {

namespace {
std::shared_ptr<ProgressReporter>& current()
{
    static std::shared_ptr<ProgressReporter> p = std::make_shared<ProgressReporter>();
    return p;
}
}  // namespace

ProgressReporter& progress()
{
    return *current();
}

std::shared_ptr<ProgressReporter> setProgressReporter(std::shared_ptr<ProgressReporter> reporter)
{
    if (!reporter) reporter = std::make_shared<ProgressReporter>();
    std::swap(current(), reporter);
    return reporter;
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
