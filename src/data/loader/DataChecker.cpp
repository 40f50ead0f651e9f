/*
 * Runs the data check as a fixed sequence over process-wide state: the resource root is pointed at
 * the given folder, the tables are loaded, and each later stage appends its defects to one shared
 * report. The later stages rely on the tables still being loaded, so unloading comes after them.
 * What stays in memory is decided last, from the finished report.
 */
#include "data/loader/DataChecker.h"

#include "data/SkillClassRegistry.h"
#include "data/loader/AssetFileCheck.h"
#include "data/loader/DataManager.h"
#include "data/loader/SkillClassCheck.h"
#include "data/loader/TableBase.h"
#include "data/loader/TemplateReferenceCheck.h"
#include "engine/Resources.h"
#include "engine/TemplateLibrary.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <string>
#include <vector>

namespace
{

// Every JSON document of the assets outside the templates parses (skill data, guides, library
// patterns...); the code that reads one at play time would otherwise be the first to notice.
void CheckJsonDocuments(DataLoadReport& report)
{
    namespace fs = std::filesystem;
    const fs::path root = engine::Resources::Root();
    std::vector<std::string> files;
    std::error_code ec;
    // The error_code overloads keep a failed listing from throwing; a missing root or a failed
    // step ends the loop and becomes a defect below.
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
    {
        if (it->path().extension() != ".json" || !it->is_regular_file(ec))
            continue;
        // The generic form uses '/' on every platform, so the prefix test on the template folder
        // works the same everywhere.
        const std::string relative = it->path().lexically_relative(root).generic_string();
        if (!ec && !relative.starts_with(engine::TemplateLibrary::kFolder))
            files.push_back(relative);
    }
    if (ec)
        report.assetDefects.push_back(
            fmt::format("{}: cannot list the assets: {}", root.string(), ec.message()));
    // Directory iteration has no defined order; sorting keeps the defects of two runs in the same
    // order.
    std::sort(files.begin(), files.end());
    for (const std::string& file : files)
    {
        if (const auto loaded = engine::Resources::LoadJson(file); !loaded)
            report.assetDefects.push_back(loaded.message);
    }
}

} // namespace

DataLoadReport DataChecker::Run(const std::filesystem::path& assetsRoot, const TableRegistry& registry,
                                bool checkRegistered, bool checkFiles, bool keepLoaded,
                                const LoadedCheck& loadedCheck)
{
    const std::filesystem::path previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(assetsRoot);
    DataLoadReport report = DataManager::LoadTables(registry);
    // References are checked only once the whole load is over, as a table may point to one that
    // loads after it. A table that failed to load is not found and is passed over.
    for (auto& table : report.tables)
    {
        if (const TableBase* loaded = DataManager::Find(table.name))
            loaded->CheckReferences(table.defects);
    }
    if (checkRegistered)
    {
        // The game that keeps the tables plays from this folder and keeps its parsed templates too;
        // the check from above uses them while they are there.
        const bool keepParsed = keepLoaded && previousRoot == assetsRoot;
        TemplateReferenceCheck::Run(report, keepParsed || loadedCheck);
        SkillClassCheck::Run(report, SkillClassRegistry::Game());
        CheckJsonDocuments(report);
        if (loadedCheck)
        {
            for (std::string& problem : loadedCheck())
                report.assetDefects.push_back(std::move(problem));
            if (!keepParsed)
                engine::TemplateLibrary::Clear();
        }
    }
    if (checkFiles)
        AssetFileCheck::Run(report);
    // Ok() also counts asset defects, so a single bad document or picture drops the tables even
    // when keepLoaded is set.
    if (!keepLoaded || !report.Ok())
    {
        DataManager::UnloadTables();
        if (checkRegistered)
            engine::TemplateLibrary::Clear();
    }
    engine::Resources::SetRoot(previousRoot);
    return report;
}
