/*
 * Compares the skill objects held by the loaded tables with the registry of battle classes and
 * reports those whose class name the registry does not accept as real. Run looks up each table,
 * Entry picks its place in the report and Placeholder appends the defect there. A table that is
 * not found, or that has no report entry, is passed over without a defect.
 */
#include "data/loader/SkillClassCheck.h"

#include "data/CharacterSkillTable.h"
#include "data/RelicTable.h"
#include "data/SkillClassRegistry.h"
#include "data/SkillTable.h"
#include "data/TreasureTable.h"
#include "data/loader/DataManager.h"

#include <fmt/format.h>

namespace
{

// The pointer leads into report.tables, so it holds only while that list is not changed; the
// callers append to the entry's own defects alone.
DataLoadReport::Table* Entry(DataLoadReport& report, eTableName name)
{
    for (auto& table : report.tables)
        if (table.name == name)
            return &table;
    return nullptr;
}

void Placeholder(DataLoadReport::Table& table, std::int64_t key, std::string_view column,
                 std::string_view name)
{
    TableDefect defect;
    defect.table = std::string(table.tableName);
    defect.key = static_cast<std::int32_t>(key);
    defect.column = std::string(column);
    defect.message = fmt::format(
        "the skill class \"{}\" is still a placeholder: the battle registers no class of that name", name);
    table.defects.push_back(std::move(defect));
}

// The skill objects of one map (index to object) against the registry.
template <typename Map>
void CheckSkills(DataLoadReport& report, eTableName name, const Map& skills, std::string_view column,
                 const SkillClassRegistry& classes)
{
    DataLoadReport::Table* table = Entry(report, name);
    if (!table)
        return;
    // A null skill is skipped, so an index without an object yields no defect.
    for (const auto& [index, skill] : skills)
        if (skill && !classes.IsRealSkill(skill->ClassName()))
            Placeholder(*table, index, column, skill->ClassName());
}

} // namespace

void SkillClassCheck::Run(DataLoadReport& report, const SkillClassRegistry& classes)
{
    if (const SkillTable* skills = DataManager::Find<SkillTable>())
        CheckSkills(report, eTableName::SkillTable, skills->GetSkillDic(), "ClassAssembly", classes);
    if (const RelicTable* relics = DataManager::Find<RelicTable>())
        CheckSkills(report, eTableName::RelicTable, relics->GetRelicSkills(), "SkillKey", classes);
    if (const TreasureTable* treasures = DataManager::Find<TreasureTable>())
        CheckSkills(report, eTableName::TreasureTable, treasures->GetTreasureSkills(), "SkillKey", classes);
    const CharacterSkillTable* heroes = DataManager::Find<CharacterSkillTable>();
    DataLoadReport::Table* table = Entry(report, eTableName::CharacterSkillTable);
    if (!heroes || !table)
        return;
    // These classes are tested with IsRealCharacterSkill and the object sits inside the row
    // record, so this loop cannot go through CheckSkills.
    for (const auto& [index, row] : heroes->GetDataDic())
        if (row.Skill && !classes.IsRealCharacterSkill(row.Skill->ClassName()))
            Placeholder(*table, index, "ClassAssembly", row.Skill->ClassName());
}
