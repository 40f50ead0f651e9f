#pragma once

#include "data/loader/DataLoadReport.h"
#include "data/loader/TableRegistry.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The data check of the developers and CI: loads every table of an assets folder through
// DataManager, then lets each loaded table check its references to the others, and reports every
// defect met. With checkRegistered (the battle registered its component types and skill classes
// first) it also checks that the object templates the tables name exist and parse, that every
// template and every JSON document of the assets parses, and that every skill class the tables name
// is a real one, not a placeholder. The tables are unloaded and the
// resource root restored afterwards, unless keepLoaded asks to keep the tables of a report without
// defects for the game that follows (a second load would read them all again); the parsed object
// templates are kept with them when that game plays from the checked folder. With checkFiles every picture
// and clip the data names must be there and decode (AssetFileCheck). A check of a layer above (the
// screens' binding) runs as `loadedCheck` while the tables and templates are loaded; its problems
// are asset defects.
class DataChecker
{
public:
    using LoadedCheck = std::function<std::vector<std::string>()>;

    static DataLoadReport Run(const std::filesystem::path& assetsRoot,
                              const TableRegistry& registry = TableRegistry::Game(),
                              bool checkRegistered = false, bool checkFiles = false, bool keepLoaded = false,
                              const LoadedCheck& loadedCheck = {});
};
