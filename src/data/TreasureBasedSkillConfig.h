#pragma once

#include "data/ContentsBasedSkillConfig.h"

// The config of a skill that a treasure casts: it runs at the player's level of that treasure.
class TreasureBasedSkillConfig final : public ContentsBasedSkillConfig
{
public:
    // `treasure` is null for the skills that a treasure skill casts in turn (they run at level 1).
    TreasureBasedSkillConfig(const Data::SkillConnectedData* treasure, ContentBasedSkillParameter parameter)
        : ContentsBasedSkillConfig(eContentsBasedSkillType::Treasure, treasure, parameter)
    {
    }
    explicit TreasureBasedSkillConfig(ContentBasedSkillParameter parameter)
        : TreasureBasedSkillConfig(nullptr, parameter)
    {
    }

    // The current save's level of the treasure when its coefficient depends on the level, else 1.
    std::int64_t Level() const override;
};
