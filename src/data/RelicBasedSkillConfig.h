#pragma once

#include "data/ContentsBasedSkillConfig.h"

// The config of a skill that a relic casts: it runs at the player's level of that relic.
class RelicBasedSkillConfig final : public ContentsBasedSkillConfig
{
public:
    // `relic` is null for the skills that a relic skill casts in turn (they run at level 1).
    RelicBasedSkillConfig(const Data::SkillConnectedData* relic, ContentBasedSkillParameter parameter)
        : ContentsBasedSkillConfig(eContentsBasedSkillType::Relic, relic, parameter)
    {
    }
    explicit RelicBasedSkillConfig(ContentBasedSkillParameter parameter)
        : RelicBasedSkillConfig(nullptr, parameter)
    {
    }

    // The current save's level of the relic when its coefficient depends on the level, else 1.
    std::int64_t Level() const override;
};
