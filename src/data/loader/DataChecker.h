#pragma once

#include "data/loader/DataLoadReport.h"
#include "data/loader/TableRegistry.h"

#include <filesystem>

// The data check of the developers and CI: loads every table of an assets folder through
// DataManager, then lets each loaded table check its references to the others, and reports every
// defect met. With checkTemplates it also checks that the object templates the tables name exist and
// parse, that every template and every JSON document of the assets parses (the component types the
// templates name must be registered first). The tables are unloaded and the
// resource root restored afterwards.
class DataChecker
{
public:
    static DataLoadReport Run(const std::filesystem::path& assetsRoot,
                              const TableRegistry& registry = TableRegistry::Game(),
                              bool checkTemplates = false);
};
