#pragma once

#include "battle/skills/CommonSkill.h"

#include <array>

namespace engine
{
class Object;
}

// The anger aura: for its active time the owner, and with the anger relic the slotted partners,
// attack faster by the row's coefficient at the skill's level.
class TestSkill4 final : public CommonSkill
{
public:
    static constexpr std::string_view Name = "TestSkill4";

    using CommonSkill::CommonSkill;

    std::string_view ClassName() const override { return Name; }
    // As the base form, but without timeReset the cooldown always starts over, also during a swap.
    void Reset(bool timeReset, Actor& owner) override;
    // Adds value to the attack speed of every partner in the five slots.
    static void TurnOnOffPartnersAnger(const std::array<engine::Ref<engine::Object>, 5>& partners,
                                       float value);

    // The anger relic was equipped at the last use.
    bool IsEquippedRelic = false;
    // The partners carry the bonus now.
    bool IsRelicStatApplied = false;

protected:
    engine::Routine IEUsingSequence() override;
};
