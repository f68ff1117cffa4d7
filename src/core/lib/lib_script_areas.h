#pragma once
// The data areas of the user scripts as the utilities reach them: the datasets a script
// addresses by number (TGlobalC.SelData) and the clearing of the pending changes the cached
// table areas hold, which the script console does before it runs a script
// (TLib.LimpiarSelDataCache).
//
// The areas are components of the scripting area; it installs them (setScriptDataAreas)
// when it is built. Until then no number has a dataset and the clearing does nothing.

#include <memory>

#include "platform/data/dataset.h"

namespace qor {

class ScriptDataAreas {
public:
    virtual ~ScriptDataAreas() = default;
    // The dataset serving the area (1 to 15), or null for any other number.
    virtual data::Dataset* SelData(int area) = 0;
};

// No areas: every number answers null.
class NoScriptDataAreas : public ScriptDataAreas {
public:
    data::Dataset* SelData(int) override { return nullptr; }
};

ScriptDataAreas& scriptDataAreas();
// Installs the areas (null: none) and returns the previous ones.
std::shared_ptr<ScriptDataAreas> setScriptDataAreas(std::shared_ptr<ScriptDataAreas> areas);

class LibScriptAreas {
public:
    // The cached table areas, in the order they are cleared (12 is a plain query area).
    static constexpr int CacheIDs[] = {6, 7, 8, 9, 10, 11, 13, 14, 15};

    // Drops the pending changes of every open cached table area; the areas stay open.
    void LimpiarSelDataCache();
};

}  // namespace qor
