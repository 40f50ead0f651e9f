#pragma once

#include "battle/skills/CommonSkill.h"

#include <cstdint>

namespace Data
{
class TreasureData;
}

// The treasure that sends a bomber running from behind the hero into the first living enemy it
// meets; it cycles every second of activity and four of cooldown while the treasure is worn.
class Treasure_SuicideBomber final : public CommonSkill
{
public:
    static constexpr std::string_view Name = "Treasure_SuicideBomber";
    static constexpr std::int32_t effectKey = 9;
    static constexpr std::int32_t ExplosionEffect = 17;
    // How far from the hero along x the bomber may run before it gives up.
    static constexpr float MaxRunDistance = 20.0f;

    Treasure_SuicideBomber(int64_t index, const Data::SkillData* data);

    std::string_view ClassName() const override { return Name; }
    void Reset(bool timeReset, Actor& owner) override;

protected:
    engine::Routine IEUsingSequence() override;
    void OnUpdateWithCustomCooltime(float deltaTime, float coolTime) override;

private:
    engine::Routine Rush(std::int64_t level);
    const Data::TreasureData* TreasureRow() const;

    mutable const Data::TreasureData* _treasureData = nullptr;
};
