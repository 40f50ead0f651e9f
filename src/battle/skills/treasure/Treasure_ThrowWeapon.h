#pragma once

#include "battle/skills/CommonSkill.h"

#include <cstdint>

namespace Data
{
class EquipmentData;
class TreasureData;
} // namespace Data

// The treasure that throws the equipped weapon at the hero's target every two seconds: one
// second active, one of cooldown.
class Treasure_ThrowWeapon final : public CommonSkill
{
public:
    static constexpr std::string_view Name = "Treasure_ThrowWeapon";
    static constexpr std::int32_t effectkey = 59;

    using CommonSkill::CommonSkill;

    std::string_view ClassName() const override { return Name; }
    void Reset(bool timeReset, Actor& owner) override;
    // Free, and a weapon is equipped.
    bool IsPossibleUse() override;

protected:
    engine::Routine IEUsingSequence() override;
    void OnUpdateWithCustomCooltime(float deltaTime, float coolTime) override;

private:
    engine::Routine Throw();

    // The weapon equipped when the throw was prepared; none otherwise.
    const Data::EquipmentData* weaponData = nullptr;
};
