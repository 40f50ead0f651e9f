#pragma once

#include "battle/actors/BaseState.h"
#include "core/Enums.h"
#include "engine/Event.h"
#include "engine/Random.h"

#include <array>
#include <cstdint>
#include <string>

class Actor;
class BattleComponent;
class ChargeComponent;
class Character;

namespace Data
{
class CharacterData;
class RelicData;
} // namespace Data

// The hero fighting: the periodic overlap damage, target checks, skills and the basic attack that
// fills the charge gauge.
class BattleState final : public BaseState
{
public:
    explicit BattleState(ControllerComponent& controller);

    void OnStateEnter() override;
    void OnStateStay(float delta) override;
    void OnStateExit() override;
    void Reset() override;

    // One basic attack (the attack timer passed 1): one to three missiles by the shot rolls, and
    // now and then an extra attack soon after.
    void DefaultAttack();
    // One missile at the current target, with the hero row's after-effect; a ricochet sends a
    // second one on to another enemy when the first hits.
    void InstnaceMissile();
    // The enemy is within the hero's range of the overlap relic.
    bool IsOverlapEffectAvailable(const Actor& enemy) const;
    // The overlap-damage relic is the one equipped for its kind.
    bool IsEquippedOverlapRelic() const;
    // Hits every live enemy within the hero's range for a share of its maximum HP.
    void OverlapRelicEffectUse();

    // Raised at each basic attack; skills listen to it.
    engine::Event<> OnMeleeAttackEvent;

    static constexpr float OverlapEffectCooltime = 10.0f;
    static constexpr std::int32_t MAX_SEARCH_COUNT = 5;
    // Gauge gained per basic attack.
    static constexpr float ChargePerAttack = 0.033f;

    std::int32_t SearchTargetCount() const { return _searchTargetCount; }
    float ElapsedTime() const { return _elapsedTime; }

    bool IsMultishot() const { return _isMultishot; }

private:
    void Retarget();
    // The hero's row, or null.
    const Data::CharacterData* HeroRow() const;

    float _elapsedTime = 0.0f;
    std::int32_t _searchTargetCount = 0;
    bool _isMultishot = false;
    const std::array<std::string, 4> _attackTriggers{"RangeAttackTrigger", "RangeAttackTrigger2",
                                                     "RangeAttackTrigger3", "RangeAttackTrigger4"};
    int _isAttackingHash;
    const Data::RelicData* _overlapRelic = nullptr;
    int _overlapRelicType = 0;
    BattleComponent* _battleComponent = nullptr;
    ChargeComponent* _chargeComponent = nullptr;
    // The owner as a hero, or null.
    Character* _hero = nullptr;
    engine::Random _random;
};
