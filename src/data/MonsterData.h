#pragma once

#include "data/Status.h"
#include "engine/Color.h"

#include <cstdint>
#include <string>
#include <vector>

class RawRow;

namespace Data
{

// One kind of enemy: its template, base stats, looks and lines.
class MonsterData
{
public:
    explicit MonsterData(const RawRow& row);

    // 0 is a melee attack; any other value is the effect of its missile.
    int32_t AttackEffectKey;
    std::string ResourcePath;
    int32_t PathHash;
    ::Status Status;
    std::string SkinName;
    std::string SpineUIKey;
    bool IsBoss;
    std::vector<int32_t> NarrationKey;
    engine::Color InitColor;

    // Reach of a missile and of a melee attack.
    static constexpr float RangedAttackRange = 15.0f;
    static constexpr float MeleeAttackRange = 5.0f;
};

} // namespace Data
