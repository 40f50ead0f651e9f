#pragma once

#include "battle/actors/ActorEnums.h"
#include "battle/actors/BaseComponent.h"
#include "data/Status.h"
#include "data/StatusScaler.h"

#include <cstdint>

class Buff;
namespace Data
{
class MonsterData;
class PartnerData;
} // namespace Data

// The numbers an actor fights with, worked out on every read from its kind and row, the player's
// progression and its modifiers. Heroes and partners read the player's stats; enemies their row's
// base stats times the stage's multipliers. The write forms add to a modifier, never replace it.
class StatComponent final : public BaseComponent
{
public:
    explicit StatComponent(Actor& owner);

    // ---- computed, by the owner's kind (None gives 0) ----
    double HP() const;
    double HPRecovery() const;
    double AttackDamage() const;
    double MeleeAttackDamage() const;
    // Also sets the owner's animator "AttackSpeed" (doubled in double speed).
    float AttackSpeed() const;
    // The same, for a frame step that has read the double-speed mode already.
    float AttackSpeedInMode(bool accelMode) const;
    float MoveSpeed() const;
    float Range() const;
    double Gold() const;
    double Shield() const { return _shield; }
    // The base stats of the owner's monster row (zero for a row that is missing).
    const ::Status& GetMonsterStatus() const;

    // ---- writes that add ----
    void AttackDamage(double add) { _attackDamage += add; }
    void MeleeAttackDamage(double add) { _meleeAttackDamageCoefficient += add; }
    void AttackSpeed(float add) { _attackSpeed += add; }
    void MoveSpeed(float add) { _moveSpeedCoefficient += add; }
    void Shield(double add) { _shield += add; }
    // What a hit left of the shield.
    void SetShieldRemaining(double shield) { _shield = shield; }

    // Clears the modifiers but the attack-damage rate; the stage multipliers stay.
    void OnReset() override;
    bool StepsOnFrame() const override { return false; }
    // Counts the resets, so that a buff started before one does not take off what it cleared.
    std::uint64_t ResetGeneration() const { return _resetGeneration; }

    // The multipliers of the stage or dungeon that spawned an enemy; the stage code sets them.
    StatusScaler MonsterStatusScaler;

    // Modifier reads, for tests and the HUD.
    float AttackSpeedModifier() const { return _attackSpeed; }
    double AttackDamageModifier() const { return _attackDamage; }
    float MoveSpeedModifier() const { return _moveSpeedCoefficient; }
    double MeleeAttackDamageModifier() const { return _meleeAttackDamageCoefficient; }

private:
    // Buffs change the modifier fields directly.
    friend class Buff;

    double PartnerRelicDamageFactor() const;
    // The owner's partner row, read once by the caller (null for a missing row).
    static float PartnerRelicAttackSpeedFactor(const Data::PartnerData* row);
    float ComputeAttackSpeed() const;

    // The owner's row of its kind (null for another kind or a missing row), looked up again when
    // the owner is spawned as another actor or the tables are loaded again.
    const Data::MonsterData* MonsterRow() const;
    const Data::PartnerData* PartnerRow() const;
    void BindRows() const;
    struct RowKey
    {
        std::uint64_t tables = 0;
        std::int64_t index = 0;
        eCharacterType type = eCharacterType::None;
        bool operator==(const RowKey&) const = default;
    };
    RowKey CurrentRowKey() const;
    mutable RowKey _rowKey;
    mutable bool _rowsBound = false;
    mutable const Data::MonsterData* _monsterRow = nullptr;
    mutable const Data::PartnerData* _partnerRow = nullptr;

    // The attack speed is read on every frame step; what it sums changes only with the player's
    // stats, the tables, the owner's row or the modifier.
    struct SpeedKey
    {
        RowKey row;
        std::uint64_t stats = 0;
        float modifier = 0.0f;
        bool operator==(const SpeedKey&) const = default;
    };
    mutable SpeedKey _speedKey;
    mutable bool _speedKept = false;
    mutable float _keptSpeed = 0.0f;
    mutable bool _animatorSpeedWritten = false;
    mutable float _writtenAnimatorSpeed = 0.0f;
    // A hero's or partner's maximum HP, read on every frame step by the regeneration: the
    // player's HP stats, kept while they and the tables stay.
    mutable std::uint64_t _heroHPStats = 0;
    mutable std::uint64_t _heroHPTables = 0;
    mutable bool _heroHPKept = false;
    mutable double _keptHeroHP = 0.0;

    float _attackSpeed = 0.0f;
    double _attackDamage = 0.0;
    float _moveSpeedCoefficient = 0.0f;
    double _shield = 0.0;
    double _meleeAttackDamageCoefficient = 0.0;
    std::uint64_t _resetGeneration = 0;
    int _attackSpeedHash;
};
