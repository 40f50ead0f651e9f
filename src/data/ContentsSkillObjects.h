#pragma once

#include "data/ContentBasedSkillParameter.h"
#include "data/ContentsBasedSkillConfig.h"
#include "data/SkillObject.h"
#include "data/loader/TableDefect.h"
#include "engine/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class RawRow;
namespace Data
{
class SkillConnectedData;
}

// The skill objects that the rows of the relic or the treasure table cast, by row index. Each is
// bound to its row through the table's own config, which reads the player's level of that item.
class ContentsSkillObjects
{
public:
    using Map = engine::OrderedMap<std::int64_t, std::unique_ptr<SkillObject>>;
    using MakeConfig = std::unique_ptr<ContentsBasedSkillConfig> (*)(const Data::SkillConnectedData*,
                                                                     ContentBasedSkillParameter);

    // The table's config type, made for a row.
    template <typename Config>
    static std::unique_ptr<ContentsBasedSkillConfig> Make(const Data::SkillConnectedData* row,
                                                          ContentBasedSkillParameter parameter)
    {
        return std::make_unique<Config>(row, parameter);
    }

    explicit ContentsSkillObjects(MakeConfig makeConfig) : _makeConfig(makeConfig) {}

    // The object of a row; null for a row without a skill.
    SkillObject* Find(std::int64_t index);
    const SkillObject* Find(std::int64_t index) const;
    const Map& All() const { return _skills; }

    // A new object of the skill-table skill `skillKey` for `row`, with its own cooldown; throws
    // TableError on `raw` when the skill table has no such skill or its class is unknown.
    void AddFromSkillTable(const RawRow& raw, const Data::SkillConnectedData& row, std::int64_t skillKey);
    // A skill made by class name without a skill row, bound to `row` (null when the table lacks it)
    // and kept under `index`. The defect of `table` when there is no such class.
    std::optional<TableDefect> AddNamed(const std::string& table, std::int64_t index,
                                        const Data::SkillConnectedData* row, std::string_view className,
                                        ContentBasedSkillParameter parameter);

    // The skill index the skills made by class name carry.
    static constexpr std::int64_t NamedSkillIndex = 999;

private:
    MakeConfig _makeConfig;
    Map _skills;
};
