/*
 * Spawns a cloud, lets Chase slide it along x, and drops a fixed number of bombs from wherever it
 * is at the time. The treasure bonus is read once at the start, so the spacing, the fall speed and
 * the cloud's life agree for the whole use.
 */
#include "battle/skills/PoisonCloud.h"

#include "battle/actors/Actor.h"
#include "data/TreasureIndexesContainer.h"
#include "engine/Transform.h"

#include <cmath>

PoisonCloud::PoisonCloud(int64_t index, const Data::SkillData* data) : CloudBombSkill(index, data) {}

engine::Routine PoisonCloud::IEUsingSequence()
{
    const std::optional<float> bonus = TreasureBonus(TreasureIndexesContainer::PoisonCloud);
    // D = 17 gives a bomb each second, or every 0.4 s with the treasure. The bonus value itself
    // changes only the speed: 20 makes it 25 x 1.2 = 30.
    const float interval = DurationTime() / static_cast<float>(BombCount) * (bonus ? 0.4f : 1.0f);
    const float speed = 25.0f * static_cast<float>(BonusFactor(bonus));
    // The cloud lives for the whole run of its bombs, not the default two seconds, so that they
    // keep falling from where the cloud is.
    const float life = 0.5f + interval * static_cast<float>(BombCount) + 1.25f + 0.5f;
    const SpawnedEffect cloud = SpawnCloud(life);
    co_await Wait(0.5f);
    StartRoutine(Chase(cloud));
    for (int count = BombCount; count > 0; --count)
    {
        co_await Wait(interval);
        if (const BaseEffect* effect = cloud.Get())
            StartRoutine(Bomb(effect->transform().position(), {0.0f, speed, false}));
    }
    co_await CloseCloud(cloud);
}

engine::Routine PoisonCloud::Chase(SpawnedEffect cloud)
{
    const Actor* owner = Owner();
    const Actor* target = OwnerTarget();
    float destination =
        target ? target->transform().position().x : (owner ? owner->transform().position().x : 0.0f);
    for (;;)
    {
        co_await engine::WaitForNextFrame{};
        BaseEffect* effect = cloud.Get();
        if (!effect)
            co_return;
        // A dead or missing target leaves the last destination in place, so the cloud glides there
        // and rests until a live target appears.
        if (const Actor* now = OwnerTarget(); now && !IsDead(*now))
            destination = now->transform().position().x;
        engine::Vector3 at = effect->transform().position();
        const float step = 2.0f * GameDelta();
        // The last step lands on the destination instead of passing it.
        at.x = std::abs(destination - at.x) <= step ? destination
                                                    : at.x + std::copysign(step, destination - at.x);
        effect->transform().SetPosition(at);
    }
}
