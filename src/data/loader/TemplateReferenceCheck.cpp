/*
 * Checks that the templates named by character, partner and monster rows exist and parse, and
 * writes what it finds into the load report. Run empties the template library, collects the
 * problems of the whole folder, then hands each row's path to CheckPath, which files a defect
 * under the row's table. The paths met on the way gather in one set, which at the end keeps
 * problems of named templates out of the asset defects.
 */
#include "data/loader/TemplateReferenceCheck.h"

#include "data/CharacterTable.h"
#include "data/MonsterTable.h"
#include "data/PartnerTable.h"
#include "data/loader/DataManager.h"
#include "engine/Resources.h"
#include "engine/TemplateLibrary.h"

#include <algorithm>
#include <fmt/format.h>
#include <set>
#include <string>
#include <vector>

namespace
{

// Problems of one template, from the full check of the templates folder.
std::string ProblemsOf(const std::vector<std::string>& problems, const std::string& resource)
{
    std::string out;
    for (const std::string& problem : problems)
    {
        // Searching backwards from position 0 can match only at the start, so this keeps the
        // problems that begin with the path.
        if (problem.rfind(resource, 0) != 0)
            continue;
        out += out.empty() ? "" : "; ";
        out += problem;
    }
    return out;
}

void CheckPath(DataLoadReport::Table& table, const std::vector<std::string>& problems, std::int64_t index,
               const std::string& path, std::set<std::string>& named)
{
    const std::string resource = std::string(engine::TemplateLibrary::kFolder) + path;
    // Recorded before the checks, so a missing or broken template also counts as named when Run
    // sorts the problems.
    named.insert(resource);
    std::string message;
    // Missing means that neither the path with .json added nor the path as written exists. Parsing
    // is tried only on a template that exists, so a row gets one defect at most.
    if (!engine::Resources::Exists(resource + ".json") && !engine::Resources::Exists(resource))
        message = fmt::format("no object template at {}.json", resource);
    else if (!engine::TemplateLibrary::Get(path))
        message =
            fmt::format("object template {} does not parse: {}", resource, ProblemsOf(problems, resource));
    if (message.empty())
        return;
    TableDefect defect;
    defect.table = std::string(table.tableName);
    defect.key = static_cast<std::int32_t>(index);
    defect.column = "ResourcePath";
    defect.message = std::move(message);
    table.defects.push_back(std::move(defect));
}

template <typename Fn>
void ForTable(DataLoadReport& report, eTableName name, Fn&& fn)
{
    // An entry is visited only when DataManager finds the table too, because the callbacks go on
    // to fetch it with Get.
    for (auto& table : report.tables)
        if (table.name == name && DataManager::Find(name))
            fn(table);
}

} // namespace

void TemplateReferenceCheck::Run(DataLoadReport& report, bool keepParsed)
{
    // Emptied first, so templates parsed earlier do not stand in for the files being checked.
    engine::TemplateLibrary::Clear();
    const std::vector<std::string> problems = engine::TemplateLibrary::CheckAll();
    std::set<std::string> named;

    ForTable(report, eTableName::CharacterTable,
             [&](DataLoadReport::Table& table)
             {
                 for (const auto& [index, row] : DataManager::Get<CharacterTable>().GetDataDic())
                     CheckPath(table, problems, index, row.ResourcePath, named);
             });
    ForTable(report, eTableName::PartnerTable,
             [&](DataLoadReport::Table& table)
             {
                 for (const auto& [index, row] : DataManager::Get<PartnerTable>().GetPartnerDic())
                     CheckPath(table, problems, index, row.ResourcePath, named);
             });
    ForTable(report, eTableName::MonsterTable,
             [&](DataLoadReport::Table& table)
             {
                 for (const auto& [index, row] : DataManager::Get<MonsterTable>().GetDataDic())
                     CheckPath(table, problems, index, row.ResourcePath, named);
             });
    // Every other template counts too: those only the battle code names (backgrounds, effects,
    // cameras, fades) fail the check as well.
    for (const std::string& problem : problems)
    {
        // A problem belongs to a named template when it contains the path followed by a colon or
        // .json. The ending matters: a path ending in Hero1 does not claim a problem that reads
        // "Hero10:".
        const bool ofNamed = std::any_of(named.begin(), named.end(),
                                         [&](const std::string& resource)
                                         {
                                             return problem.find(resource + ":") != std::string::npos ||
                                                    problem.find(resource + ".json") != std::string::npos;
                                         });
        if (!ofNamed)
            report.assetDefects.push_back(problem);
    }
    // The templates were read from the checked folder; later users of another folder load their own.
    if (!keepParsed)
        engine::TemplateLibrary::Clear();
}
