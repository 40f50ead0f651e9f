#include "data/loader/DataChecker.h"

#include "data/SkillClassRegistry.h"
#include "data/loader/AssetFileCheck.h"
#include "data/loader/DataManager.h"
#include "data/loader/SkillClassCheck.h"
#include "data/loader/TableBase.h"
#include "data/loader/TemplateReferenceCheck.h"
#include "engine/Resources.h"

DataLoadReport DataChecker::Run(const std::filesystem::path& assetsRoot, const TableRegistry& registry,
                                bool checkRegistered, bool checkFiles)
{
    const std::filesystem::path previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(assetsRoot);
    DataLoadReport report = DataManager::LoadTables(registry);
    for (auto& table : report.tables)
    {
        if (const TableBase* loaded = DataManager::Find(table.name))
            loaded->CheckReferences(table.defects);
    }
    if (checkRegistered)
    {
        TemplateReferenceCheck::Run(report);
        SkillClassCheck::Run(report, SkillClassRegistry::Game());
    }
    if (checkFiles)
        AssetFileCheck::Run(report);
    DataManager::UnloadTables();
    engine::Resources::SetRoot(previousRoot);
    return report;
}
