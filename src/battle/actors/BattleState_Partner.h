#pragma once

#include "battle/actors/BaseState.h"

#include <cstdint>

class Actor;
class BattleComponent;

namespace Data
{
class PartnerData;
class RelicData;
} // namespace Data

// A partner fighting the hero's target on its own attack timer. Bats and owls fire a special shot
// now and then, when the treasure that powers it is worn.
class BattleState_Partner final : public BaseState
{
public:
    explicit BattleState_Partner(ControllerComponent& controller);

    void OnStateEnter() override;
    void OnStateStay(float delta) override;
    void OnStateExit() override;
    // Takes the row of the partner of this life.
    void Reset() override;

    // One missile of effect `effectKey` at the target.
    void DefaultAttack(Actor& target, std::int32_t effectKey);
    double GetDamage(double criticalCoefficient, bool isSpecialAttack) const;
    // The treasure behind the special shot is worn in its slot.
    bool IsTreasureEffectAvailable() const;
    // The special shot's treasure coefficient at the player's level of that treasure; 1 otherwise.
    double GetTreasureCoefficient() const;
    // The relic that shortens the skill cooldowns on every partner hit is worn.
    bool IsOverlapAbnormalEventAvailable() const;

    static constexpr std::int32_t BatSpecialEffect = 53;
    static constexpr std::int32_t OwlSpecialEffect = 52;

    std::int32_t SpecialTreasureEffect = 0;
    bool IsTreasureEffecter = false;
    float CooltimeForTreasureAttack = 0.0f;

private:
    const Data::PartnerData* _partnerData = nullptr;
    const Data::RelicData* _defaultAttackRelic = nullptr;
    float _elapsedTime = 0.0f;
    BattleComponent* _battleComponent = nullptr;
};
