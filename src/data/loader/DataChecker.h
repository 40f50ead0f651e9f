#pragma once

#include "data/loader/DataLoadReport.h"
#include "data/loader/TableRegistry.h"

#include <filesystem>

// The data check of the developers and CI: loads every table of an assets folder through
// DataManager, then lets each loaded table check its references to the others, and reports every
// defect met. With checkTemplates it also checks that the object templates the tables name exist and
// parse (the component types they name must be registered first). The tables are unloaded and the
// resource root restored afterwards. With checkFiles every picture and clip the data names must be
// there and decode (AssetFileCheck).
class DataChecker
{
public:
    static DataLoadReport Run(const std::filesystem::path& assetsRoot,
                              const TableRegistry& registry = TableRegistry::Game(),
                              bool checkTemplates = false, bool checkFiles = false);
};
