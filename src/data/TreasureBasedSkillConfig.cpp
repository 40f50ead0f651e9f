/*
 * Reads the level from the current save's treasure dictionary on every call.
 */
#include "data/TreasureBasedSkillConfig.h"

#include "data/ProgressSaveView.h"

std::int64_t TreasureBasedSkillConfig::Level() const
{
    return LevelIn(ProgressSaveView::Current().TreasureLevelDictionary());
}
