/*
 * Strikes the enemies its search finds in N waves under one critical roll; attack damage,
 * coefficient and interval are read again for each wave, so changes mid-use count.
 */
#include "battle/skills/DoomsDay.h"

DoomsDay::DoomsDay(int64_t index, const Data::SkillData* data)
    : CommonSkill(index, data), _actorSearchingTool(EnemySearch())
{
}

engine::Routine DoomsDay::IEUsingSequence()
{
    bool isCritical = false;
    const double factor = RollCritical(isCritical);
    SpawnOnCamera(EffectKey(), DurationTime() + 2.0f, -1.0f, true);
    for (int count = StrikeCount(); count > 0; --count)
    {
        StrikeAll(_actorSearchingTool, factor, isCritical);
        OnScreenShake(0.05f, 0.5f);
        co_await Wait(StrikeInterval());
    }
    co_await Wait(0.5f);
}
