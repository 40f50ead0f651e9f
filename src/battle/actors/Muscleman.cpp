/*
 * Turns damage into levels for the training dummy. Spawn resets the components and sets level 1;
 * each hit is then added to the total and taken from the HP, and SetLevelScale supplies fresh HP
 * as often as the hit empties it.
 */
#include "battle/actors/Muscleman.h"

#include "battle/actors/SkinComponent.h"
#include "battle/actors/StatComponent.h"
#include "data/loader/DataManager.h"
#include "data/DungeonTable.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "player/Player.h"

#include <cmath>

namespace
{
// The training ground's one row that scales the dummy.
constexpr std::int64_t ScalingRow = 1;
} // namespace

bool Muscleman::IsPossibleAttack() const
{
    return FSMState() != eFSMState::Death;
}

void Muscleman::Spawn(std::int64_t index, std::uint32_t worldID, eCharacterType type, bool isPartner)
{
    Actor::Spawn(index, worldID, type, isPartner);
    for (const eComponent kind : ComponentOrder())
        GetComponent(kind)->OnReset();
    // Follows the component reset because it writes the level's scaler into the stat component and
    // fills the HP from it.
    SetLevelScale(1);
    AccumulateDamage = 0.0;
}

void Muscleman::SetLevelScale(std::int32_t level)
{
    CurrentLevel = level;
    const DungeonTable* dungeons = DataManager::Find<DungeonTable>();
    const Data::DungeonData* row = dungeons ? dungeons->Item(eContentsType::SBD, ScalingRow) : nullptr;
    if (!row)
        engine::Log::Error("the training dummy has no scaling row {} of the training ground", ScalingRow);
    StatusScaler scaler;
    if (row)
    {
        scaler.AttackDamage = row->GetAttackDamageScale(level);
        scaler.HP = row->GetHPScale(level);
    }
    // The scaler has to be in place before HP is read, since the full HP of the new level depends
    // on it. Without a row the scaler keeps its default values.
    StatComponent().MonsterStatusScaler = scaler;
    _currentHP = StatComponent().HP();
}

void Muscleman::Hit(const AttackHandler& handler)
{
    ShowDamageText(eAttachmentTarget::Body, handler);
    SkinComponent().BlinkSkins(SkinComponent::HitBlinkColor, SkinComponent::HitBlinkTime);
    const double damage = handler.Damage * Player::GetAttackDamageToBoss();
    AccumulateDamage += damage;
    _currentHP -= damage;
    // With 100 HP left and 150 at the next level, a hit of 130 leaves -30, raises the level and
    // ends at 120. A hit of 300 leaves -200, then -50, and so goes on to a further level. Exactly
    // 0 also raises the level.
    while (_currentHP <= 0.0)
    {
        const double rest = _currentHP;
        SetLevelScale(CurrentLevel + 1);
        // A level without HP (or a hit beyond all numbers) would raise the level for ever.
        if (!(_currentHP > 0.0) || !std::isfinite(rest))
        {
            engine::Log::Error("the training dummy's level {} has no HP to take the rest of a hit of {}",
                               CurrentLevel, damage);
            break;
        }
        _currentHP += rest;
    }
}
