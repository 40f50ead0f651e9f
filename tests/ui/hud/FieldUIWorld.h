#pragma once

#include "battle/BattleComponents.h"
#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/Character.h"
#include "battle/actors/Monster.h"
#include "battle/actors/StatComponent.h"
#include "battle/presentation/CameraManager.h"
#include "core/StreamingLoadConstructure.h"
#include "core/TimeManager.h"
#include "engine/GameObject.h"
#include "ui/framework/GameUIFixture.h"
#include "ui/hud/FieldUI.h"

#include <cstdint>
#include <memory>

namespace hud_test
{

// The screen canvas and the field layer over a battle on the shipped data: the cameras, the
// actor manager with the field layer as its HUD, and actors spawned on demand.
class FieldUIWorld : public testing_support::GameUIFixture
{
protected:
    FieldUIWorld()
    {
        RegisterBattleComponents();
        TimeManager::Instance();
        CameraManager::Instance();
        Open();
        field = UIManager::Instance().FieldUI();
        field->Attach();
    }
    ~FieldUIWorld() override
    {
        if (field)
            field->Detach();
        Player::SetPlayerCharacter(nullptr);
    }

    template <typename T>
    T* Await(const std::shared_ptr<StreamingLoadConstructure<T>>& handle)
    {
        for (int i = 0; i < 5 && !handle->IsValid(); ++i)
            Frames(1);
        return handle->GetInstance();
    }
    Character* SpawnHero(engine::Vector3 at = {})
    {
        Character* hero = Await(ActorManager::Instance().SpawnCharacter<Character>(1, at));
        if (hero)
        {
            Player::SetPlayerCharacter(hero);
            hero->Restart();
        }
        return hero;
    }
    Monster* SpawnMonster(std::int64_t index, engine::Vector3 offset = {4, 0, 0})
    {
        Monster* monster = Await(ActorManager::Instance().SpawnMonster<Monster>(index, offset));
        if (monster)
        {
            monster->StatComponent().MonsterStatusScaler = {1.0, 1.0f, 1.0, 1.0f, 1.0};
            monster->Restart();
        }
        return monster;
    }
    // Game time stops and runs (the engine's frames go on).
    static void SetTimeFlow(bool on) { TimeManager::Instance().IsActiveTimeFlow = on; }

    static constexpr std::int64_t kSlime = 1001;
    static constexpr std::int64_t kBoss = 2001;
    FieldUI* field = nullptr;
};

} // namespace hud_test
