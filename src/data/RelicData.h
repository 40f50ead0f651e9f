#pragma once

#include "core/Enums.h"
#include "data/SkillConnectedData.h"

#include <cstdint>
#include <string>

class RawRow;

namespace Data
{

// One relic: its kind (and equip slot), texts, icon, the skill-table skill it may carry and its
// level coefficient.
class RelicData final : public SkillConnectedData
{
public:
    // Builds the relic; throws TableError naming the bad cell.
    explicit RelicData(const RawRow& row);

    bool Equals(const RelicData& other) const { return Index == other.Index; }
    bool Equals(std::int64_t index) const { return Index == index; }
    // The relic carries a skill of the skill table.
    bool HasTableSkill() const { return SkillKey >= 1; }

    eRelicType Type;
    std::int32_t NameKey;
    std::int32_t InfoKey;
    // Below 1: no skill of the skill table.
    std::int64_t SkillKey;
    std::string IconPath;
};

} // namespace Data
