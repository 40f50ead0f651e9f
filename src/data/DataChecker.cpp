#include "data/DataChecker.h"

#include "data/DataManager.h"
#include "data/TableBase.h"
#include "engine/Resources.h"

DataLoadReport DataChecker::Run(const std::filesystem::path& assetsRoot, const TableRegistry& registry)
{
    const std::filesystem::path previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(assetsRoot);
    DataLoadReport report = DataManager::LoadTables(registry);
    for (auto& table : report.tables)
    {
        if (const TableBase* loaded = DataManager::Find(table.name))
            loaded->CheckReferences(table.defects);
    }
    DataManager::UnloadTables();
    engine::Resources::SetRoot(previousRoot);
    return report;
}
