#include "core/services/process_warnings.h"

#include "core/services/warnings_file.h"
#include "core/session/global_c.h"
#include "platform/ui/installed_service.h"

namespace qor {

namespace {
// The lines go to the warnings file the process opened (CrearErroresLog), which also
// marks that something went wrong so the caller shows the file at the end.
class WarningsFileSink : public ProcessWarnings {
public:
    void warn(const QString& line) override
    {
        if (TGlobalC::instance()) WarningsFile::EscribirAdvertencia(line);
    }
};

using Installed = ui::InstalledService<ProcessWarnings, WarningsFileSink>;
}  // namespace

ProcessWarnings& processWarnings()
{
    return Installed::get();
}

std::shared_ptr<ProcessWarnings> setProcessWarnings(std::shared_ptr<ProcessWarnings> sink)
{
    return Installed::install(std::move(sink));
}

}  // namespace qor
