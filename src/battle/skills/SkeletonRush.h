#pragma once

#include "battle/skills/CommonSkill.h"
#include "battle/skills/SpawnedEffect.h"

// Skeletons that run from behind the owner across the field, each striking the first enemy in
// its path; its treasure, with three skeletons among the partners, adds one and adds damage.
class SkeletonRush final : public CommonSkill
{
public:
    static constexpr std::string_view Name = "SkeletonRush";

    SkeletonRush(int64_t index, const Data::SkillData* data);

    std::string_view ClassName() const override { return Name; }
    // Three of the five partners are skeletons.
    static bool CheckTreasureCondition();

protected:
    engine::Routine IEUsingSequence() override;

private:
    engine::Routine Rush(double bonusFactor);
};
