/*
 * Looks the relic's level up in the current save at each call.
 */
#include "data/RelicBasedSkillConfig.h"

#include "data/ProgressSaveView.h"

std::int64_t RelicBasedSkillConfig::Level() const
{
    return LevelIn(ProgressSaveView::Current().RelicLevelDictionary());
}
