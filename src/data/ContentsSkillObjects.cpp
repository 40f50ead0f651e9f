/*
 * Creates skill objects, binds each to a config made for its row, and keeps them under an index.
 * One route starts from a row of the skill table, the other from a class name. Both initialise the
 * object before storing it, so Find returns only bound objects. The map owns them, and Find hands
 * out plain pointers.
 */
#include "data/ContentsSkillObjects.h"

#include "data/SkillClassRegistry.h"
#include "data/SkillConnectedData.h"
#include "data/SkillTable.h"

#include <fmt/format.h>

SkillObject* ContentsSkillObjects::Find(std::int64_t index)
{
    const auto found = _skills.find(index);
    return found == _skills.end() ? nullptr : found->second.get();
}

const SkillObject* ContentsSkillObjects::Find(std::int64_t index) const
{
    const auto found = _skills.find(index);
    return found == _skills.end() ? nullptr : found->second.get();
}

void ContentsSkillObjects::AddFromSkillTable(const RawRow& raw, const Data::SkillConnectedData& row,
                                             std::int64_t skillKey)
{
    std::unique_ptr<SkillObject> skill = SkillTable::CreateSkillOfRow(raw, skillKey);
    // The default parameter sets neither flag, which selects the skill row's own cooldown.
    skill->ContentsSkillInitialize(_makeConfig(&row, ContentBasedSkillParameter()));
    _skills.emplace(row.Index, std::move(skill));
}

std::optional<TableDefect> ContentsSkillObjects::AddNamed(const std::string& table, std::int64_t index,
                                                          const Data::SkillConnectedData* row,
                                                          std::string_view className,
                                                          ContentBasedSkillParameter parameter)
{
    std::unique_ptr<SkillObject> skill =
        SkillClassRegistry::Game().CreateSkill(className, NamedSkillIndex, nullptr);
    // An unknown class comes back as a defect instead of an exception, and nothing is stored under
    // the index.
    if (!skill)
        return TableDefect{table, 0, std::nullopt, "SkillKey",
                           fmt::format("\"{}\" is no skill class", className)};
    skill->ContentsSkillInitialize(_makeConfig(row, parameter));
    // The key is passed apart from the row because row may be null.
    _skills.emplace(index, std::move(skill));
    return std::nullopt;
}
