/*
 * Pairs a camera-wide effect, which outlasts the active time, with N strikes on the enemies found;
 * a wait follows each strike, the last included.
 */
#include "battle/skills/Hail.h"

Hail::Hail(int64_t index, const Data::SkillData* data)
    : CommonSkill(index, data), _actorSearchingTool(EnemySearch())
{
}

engine::Routine Hail::IEUsingSequence()
{
    bool isCritical = false;
    const double factor = RollCritical(isCritical);
    const float duration = DurationTime();
    SpawnOnCamera(EffectKey(), duration + 2.0f, duration + 1.0f, false);
    for (int count = StrikeCount(); count > 0; --count)
    {
        StrikeAll(_actorSearchingTool, factor, isCritical);
        co_await WaitStrikeInterval();
    }
}
