#pragma once

#include "battle/actors/Actor.h"
#include "engine/Random.h"
#include "engine/Routine.h"

#include <cstdint>

class BaseCharacterSkill;
class ChargeComponent;

// The actor of the hero (Main) and of the partners. It regenerates HP, dodges hits, is thrown back
// when it dies, and the hero can be swapped for another owned hero, who walks in from behind.
class Character : public Actor
{
public:
    // Binds the hero's charge gauge widget when the template has one.
    void Initialize() override;
    // Reports the hero's gauge to its widget again and faces right.
    void Restart() override;
    // A hit the dodge roll lets through.
    void Hit(const AttackHandler& handler) override;
    void Death() override;
    // The per-frame step of heroes and partners: it runs on a game delta of 0 while game time is
    // stopped rather than skipping, and adds the HP regeneration.
    void Tick() override;

    // Swaps the current hero for the owned hero `index`; the current hero hosts the swap.
    static void TagCharacter(std::int64_t index);
    // Full HP (a collection level raised the maximum).
    void FillUpAllHP();

    // The hero's unique skill (the object of its character-skill row, shared with the table); null
    // for partners and heroes without one.
    BaseCharacterSkill* CharacterSkill() const;
    // From the battle state with the target in reach: the unique skill once the player's hero has
    // the level for it.
    void UseCharacterSkill();

    // The hero's charge gauge; null for partners.
    ChargeComponent* Charge() const;
    float HPRecoveryTime() const { return _hpRecoveryTime; }

    // Template field: the hero's charge gauge widget is on the field HUD (hero templates only).
    bool chargingUI = false;

    // How fast both heroes walk during a swap, in multiples of the move speed.
    static constexpr float TagWalkFactor = 2.5f;
    // Where the arriving hero starts behind the leaving one.
    static constexpr float TagStartDistance = 2.5f;
    // How long the leaving hero walks off before it is cleaned, in game time.
    static constexpr float TagLeaveTime = 1.0f;

protected:
    engine::Routine IEKnockBack();
    engine::Routine IETagCharacter(std::int64_t index);

private:
    void RegenerateHP(float delta);

    float _hpRecoveryTime = 0.0f;
    engine::Random _random;
    // The unique skill looked up for this life and these tables (the step asks every frame).
    struct SkillKey
    {
        std::uint64_t tables = 0;
        std::int64_t index = 0;
        bool operator==(const SkillKey&) const = default;
    };
    mutable SkillKey _skillKey;
    mutable bool _skillBound = false;
    mutable BaseCharacterSkill* _skill = nullptr;
};
