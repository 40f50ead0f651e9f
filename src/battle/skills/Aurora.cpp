/*
 * Strikes the enemies on the field several times over the active time, searching anew for each
 * strike but sharing one critical roll, made a frame after the cast.
 */
#include "battle/skills/Aurora.h"

Aurora::Aurora(int64_t index, const Data::SkillData* data)
    : CommonSkill(index, data), _actorSearchingTool(EnemySearch())
{
}

engine::Routine Aurora::IEUsingSequence()
{
    co_await engine::WaitForNextFrame{};
    bool isCritical = false;
    const double factor = RollCritical(isCritical);
    const float duration = DurationTime();
    // A 3 s duration gives a 4 s effect.
    SpawnOnCamera(EffectKey(), duration + 1.0f, duration + 1.0f, false);
    for (int count = StrikeCount(); count > 0; --count)
    {
        StrikeAll(_actorSearchingTool, factor, isCritical);
        co_await WaitStrikeInterval();
    }
}
