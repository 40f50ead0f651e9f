/*
 * Spawns a cloud, keeps it moving with a Chase routine and drops a bomb from wherever the cloud is
 * at each interval. Both routines hold the same cloud handle and test it after each wait, because
 * the effect can end first: the chase then stops, while the remaining drops are counted down
 * without a bomb.
 */
#include "battle/skills/GhostBomb.h"

#include "battle/actors/Actor.h"
#include "data/RelicData.h"
#include "data/RelicIndexesContainer.h"
#include "data/RelicTable.h"
#include "data/loader/DataManager.h"
#include "engine/Transform.h"

#include <cmath>

GhostBomb::GhostBomb(int64_t index, const Data::SkillData* data) : CloudBombSkill(index, data) {}

engine::Routine GhostBomb::IEUsingSequence()
{
    int count = StrikeCount();
    // The relic's extra bombs are its coefficient at level 1, whatever the relic's own level.
    const RelicTable* relics = DataManager::Find<RelicTable>();
    if (relics && relics->IsEquippedRelic(RelicIndexesContainer::Skill_GhostBombRelic))
    {
        // The cast drops the fraction, so a coefficient of 2.9 adds 2 bombs. The interval stays D
        // / N without the extras, which therefore lengthen the run: D = 6, N = 3 and 2 extras give
        // five drops, 2 s apart.
        if (const Data::RelicData* relic = relics->Item(RelicIndexesContainer::Skill_GhostBombRelic))
            count += static_cast<int>(relic->GetCoefficient(1));
    }
    const SpawnedEffect cloud = SpawnCloud(15.0f);
    co_await Wait(0.5f);
    // Started, not awaited: Chase loops until the cloud or the owner is gone and would hold back
    // the bombs.
    StartRoutine(Chase(cloud));
    for (; count > 0; --count)
    {
        co_await WaitStrikeInterval();
        const BaseEffect* effect = cloud.Get();
        const engine::Vector3 dropPoint = effect ? effect->transform().position() : engine::Vector3{};
        if (effect)
            StartRoutine(Bomb(dropPoint, {5.0f, 25.0f, true}));
    }
    co_await CloseCloud(cloud);
}

engine::Routine GhostBomb::Chase(SpawnedEffect cloud)
{
    for (;;)
    {
        co_await engine::WaitForNextFrame{};
        BaseEffect* effect = cloud.Get();
        const Actor* owner = Owner();
        if (!effect || !owner)
            co_return;
        engine::Vector3 at = effect->transform().position();
        const float destination = owner->transform().position().x + 3.0f;
        const float step = 20.0f * GameDelta();
        // Snapping within one step keeps the cloud from overshooting and jittering around its
        // destination.
        at.x = std::abs(destination - at.x) <= step ? destination
                                                    : at.x + std::copysign(step, destination - at.x);
        effect->transform().SetPosition(at);
    }
}
