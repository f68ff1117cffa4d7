#include "core/lib/lib_script_areas.h"

#include "core/lib/lib.h"
#include "platform/ui/installed_service.h"

namespace qor {

namespace {
using Installed = ui::InstalledService<ScriptDataAreas, NoScriptDataAreas>;
}  // namespace

ScriptDataAreas& scriptDataAreas()
{
    return Installed::get();
}

std::shared_ptr<ScriptDataAreas> setScriptDataAreas(std::shared_ptr<ScriptDataAreas> areas)
{
    return Installed::install(std::move(areas));
}

void LibScriptAreas::LimpiarSelDataCache()
{
    for (const int area : CacheIDs) {
        data::Dataset* ds = scriptDataAreas().SelData(area);
        if (ds && ds->kind() == data::DatasetKind::Query && ds->active()) Lib().LimpiarIBQ(*ds, true);
    }
}

}  // namespace qor
