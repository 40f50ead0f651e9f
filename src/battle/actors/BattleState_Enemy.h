#pragma once

#include "battle/actors/BaseState.h"
#include "core/Enums.h"
#include "engine/Event.h"

class BossCharacter;

// An enemy fighting the hero in reach; it walks again when the hero is out of reach or gone.
class BattleState_Enemy final : public BaseState
{
public:
    // A boss's state takes the boss's missile after-effect.
    explicit BattleState_Enemy(ControllerComponent& controller);

    void OnStateEnter() override;
    void OnStateStay(float delta) override;
    void OnStateExit() override;
    void Reset() override;

    // One basic attack (the attack timer passed 1): a bite that lands at once, or a missile that
    // hits when it arrives.
    void DefaultAttack();

    // Raised before each basic attack; skills listen to it.
    engine::Event<> OnMeleeAttackEvent;

private:
    // The owner as a boss, or nullptr: the owner owns this state, so it outlives the pointer.
    BossCharacter* _boss;
    // What the enemy's missiles do on hit besides damage (a boss's template sets it).
    eMissilePostEffectType _missilePostEffectType = eMissilePostEffectType::None;
    float _missilePostEffectValue = 0.0f;
};
