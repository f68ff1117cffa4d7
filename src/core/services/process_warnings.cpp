#include "core/services/process_warnings.h"

namespace qor {

namespace {
std::shared_ptr<ProcessWarnings>& current()
{
    static std::shared_ptr<ProcessWarnings> sink = std::make_shared<CollectedWarnings>();
    return sink;
}
}  // namespace

ProcessWarnings& processWarnings()
{
    return *current();
}

std::shared_ptr<ProcessWarnings> setProcessWarnings(std::shared_ptr<ProcessWarnings> sink)
{
    std::shared_ptr<ProcessWarnings> previous = current();
    current() = sink ? std::move(sink) : std::make_shared<CollectedWarnings>();
    return previous;
}

}  // namespace qor
