#pragma once

#include "BattleWorld.h"
#include "StageFakes.h"
#include "battle/actors/ControllerComponent.h"
#include "battle/presentation/BackgroundManager.h"
#include "battle/stages/StageManager.h"
#include "engine/PlayerPrefs.h"
#include "player/Player.h"

#include <cmath>
#include <set>

namespace battle_test
{

// The stage manager with its own frameworks on the shipped content and recording screens. Until
// the hero's basic attacks land, StepFighting strikes the nearest enemy
// within a missile's reach of the hero six times a second.
class StageWorld : public BattleWorld
{
protected:
    // As far as the ranged enemies shoot from, so that none outlasts the hero at a distance.
    static constexpr float kStandInReach = 16.0f;

    StageWorld()
    {
        engine::PlayerPrefs::Reset();
        StageManager::SetLinks({&recorder, &recorder, &recorder, &recorder});
        // The scenery loads before the first stage, as at start-up.
        BackgroundManager& backgrounds = BackgroundManager::Instance();
        for (int i = 0; i < 10 && !backgrounds.IsLoad; ++i)
            Frames(1);
    }
    ~StageWorld() override { engine::PlayerPrefs::Reset(); }

    StageManager& Stages() { return StageManager::Instance(); }
    static Actor* Hero() { return dynamic_cast<Actor*>(Player::PlayerCharacter().Get()); }

    // Frames with the hero striking whatever it fights for `damage`, until `done` or the limit.
    template <typename Done>
    bool StepFighting(int limit, Done done, double damage = 1e6)
    {
        for (int frame = 0; frame < limit; ++frame)
        {
            if (done())
                return true;
            Actor* hero = Hero();
            if (damage > 0.0 && hero && hero->FSMState() != eFSMState::Death && frame % 10 == 0)
            {
                // The nearest enemy within a missile's reach of the hero.
                Actor* nearest = nullptr;
                float best = kStandInReach;
                for (Actor* enemy : Enemies())
                {
                    const float dx =
                        std::fabs(enemy->transform().position().x - hero->transform().position().x);
                    if (dx <= best)
                    {
                        best = dx;
                        nearest = enemy;
                    }
                }
                if (nearest)
                    Manager().PushAttackHandler({hero->WorldID(), nearest->WorldID(), damage, false});
            }
            Manager().GetSpawnedActors().ForEach(
                [this](std::uint32_t id, const engine::Ref<Actor>& ref)
                {
                    const Actor* actor = ref.Get();
                    if (actor && actor->CharacterType() == eCharacterType::Enemy)
                        enemiesSeen.insert(id);
                    return true;
                });
            Frames(1);
        }
        return done();
    }
    // Frames until the running change is over.
    bool FinishChange(int limit = 600)
    {
        for (int i = 0; i < limit && Stages().IsChanging(); ++i)
            Frames(1);
        return !Stages().IsChanging();
    }
    // The live enemies of a monster row.
    std::vector<Actor*> Enemies(std::int64_t index = 0) const
    {
        std::vector<Actor*> found;
        ActorManager::Instance().GetSpawnedActors().ForEach(
            [&found, index](std::uint32_t, const engine::Ref<Actor>& ref)
            {
                Actor* actor = ref.Get();
                if (actor && actor->CharacterType() == eCharacterType::Enemy &&
                    actor->FSMState() != eFSMState::Death && (index == 0 || actor->Index() == index))
                    found.push_back(actor);
                return true;
            });
        return found;
    }
    void Kill(Actor& actor)
    {
        Manager().PushAttackHandler({Hero()->WorldID(), actor.WorldID(), 1e15, false});
    }

    StageRecorder recorder;
    std::set<std::uint32_t> enemiesSeen;
};

} // namespace battle_test
