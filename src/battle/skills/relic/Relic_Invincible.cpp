/*
 * Grants the hero a short invincibility at low health, at most once in a row for the same stage.
 * IsPossibleUse checks the health and records the stage, and the routine then raises the hero's
 * flag and lowers it again with the token it was given. The update counts the active time
 * separately and frees the relic afterwards.
 */
#include "battle/skills/relic/Relic_Invincible.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorRef.h"
#include "battle/actors/StatComponent.h"
#include "core/TimeManager.h"
#include "player/Player.h"
#include "player/SnapshotData.h"

void Relic_Invincible::Reset(bool timeReset, Actor& owner)
{
    _elapsedDurationTime = 0.0f;
    _elapsedCoolTime = timeReset ? skillDuration : 0.0f;
    _owner = owner;
    _prevUsedStageIndex = -1;
    _processState = eSkillState::Possible;
}

bool Relic_Invincible::IsPossibleUse()
{
    const std::int64_t stage = Player::Data().CurrentStageIndex();
    if (_prevUsedStageIndex == stage)
        return false;
    const Actor* hero = ActorManager::PlayerCharacter();
    // Strictly below half: with 200 HP at full health, 100 does not trigger it and 99 does.
    if (hero == nullptr || !hero->IsInitialized() || !(hero->CurrentHP() < hero->StatComponent().HP() * 0.5))
        return false;
    _prevUsedStageIndex = stage;
    return true;
}

engine::Routine Relic_Invincible::IEUsingSequence()
{
    Actor* hero = ActorManager::PlayerCharacter();
    if (hero == nullptr)
        co_return;
    // The hero may leave the field meanwhile; its token goes with it then.
    const ActorRef guarded(*hero);
    const std::int32_t token =
        hero->MultipleBoolChecker().SetTrueState(eMultipleBoolCheckerType::Invinicibility);
    float elapsed = 0.0f;
    while (elapsed < skillDuration)
    {
        co_await engine::WaitForNextFrame{};
        elapsed += TimeManager::DeltaTime();
    }
    if (Actor* still = guarded.Get())
        still->MultipleBoolChecker().SetFalseState(eMultipleBoolCheckerType::Invinicibility, token);
}

void Relic_Invincible::OnUpdateContentsSkillTime(float deltaTime)
{
    if (!_isActive)
        return;
    // The total is tested before the new delta is added, so the relic is freed one update after
    // the total passes skillDuration.
    if (_elapsedDurationTime > skillDuration)
    {
        _isActive = false;
        _processState = eSkillState::Possible;
        return;
    }
    _elapsedDurationTime += deltaTime;
}
