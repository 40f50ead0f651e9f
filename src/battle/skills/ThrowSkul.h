#pragma once

#include "battle/skills/CommonSkill.h"

// Skulls thrown in an arc at the owner's target, one every D / N from the first interval on.
class ThrowSkul final : public CommonSkill
{
public:
    static constexpr std::string_view Name = "ThrowSkul";

    ThrowSkul(int64_t index, const Data::SkillData* data);

    std::string_view ClassName() const override { return Name; }

protected:
    engine::Routine IEUsingSequence() override;

private:
    // One skull at the target; it arrives in distance / attack range seconds.
    engine::Routine Throw(ActorRef target);
};
