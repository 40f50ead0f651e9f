/*
 * Loads the tables under a given asset root, adds the reference defects to the load report, then
 * unloads them and puts the previous root back.
 */
#include "data/DataChecker.h"

#include "data/DataManager.h"
#include "data/TableBase.h"
#include "data/TemplateReferenceCheck.h"
#include "engine/Resources.h"

DataLoadReport DataChecker::Run(const std::filesystem::path& assetsRoot, const TableRegistry& registry,
                                bool checkTemplates)
{
    const std::filesystem::path previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(assetsRoot);
    DataLoadReport report = DataManager::LoadTables(registry);
    // This is a second pass because references can only be checked once the tables they point to
    // are loaded.
    for (auto& table : report.tables)
    {
        if (const TableBase* loaded = DataManager::Find(table.name))
            loaded->CheckReferences(table.defects);
    }
    if (checkTemplates)
        TemplateReferenceCheck::Run(report);
    DataManager::UnloadTables();
    engine::Resources::SetRoot(previousRoot);
    return report;
}
