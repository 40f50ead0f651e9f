/*
 * Works out an actor's combat numbers on demand, branching on the owner's character type: heroes
 * and partners draw on the totals in Player, enemies on their table row, and None gives zero.
 * Modifiers sit in plain fields that are mixed in at each read, so a change to one counts from the
 * next read. Three results are kept between reads: the table rows, the hero HP and the attack
 * speed. Each is guarded by a key of revision counters and owner data, and a getter compares that
 * key before it uses the kept value. Anything new that feeds a kept value must also enter its key.
 */
#include "battle/actors/StatComponent.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleSaveView.h"
#include "core/ClientConst.h"
#include "data/MonsterTable.h"
#include "data/PartnerTable.h"
#include "data/RelicData.h"
#include "data/RelicIndexesContainer.h"
#include "data/RelicTable.h"
#include "data/loader/DataManager.h"
#include "player/Player.h"
#include "player/SnapshotData.h"
#include "player/StatRevision.h"

namespace
{

// A relic counts when it is the one equipped for its own kind.
bool IsRelicEquippedForItsType(std::int64_t index, const Data::RelicData** row = nullptr)
{
    const RelicTable* relics = DataManager::Find<RelicTable>();
    const Data::RelicData* relic = relics ? relics->Item(index) : nullptr;
    // Filled before the equipped check, so the caller gets the row even when the answer is false,
    // and null when the relic is missing. Only a true result guarantees a usable pointer.
    if (row)
        *row = relic;
    return relic && relics->GetEquippedIndexByType(relic->Type) == index;
}

bool HasPartnerType(const Data::PartnerData& row, ePartnerType type)
{
    // Kinds are bit flags, so a partner with several kinds passes for each of them.
    return (static_cast<std::int32_t>(row.PartnerType) & static_cast<std::int32_t>(type)) != 0;
}

} // namespace

// The parameter name is hashed once here, so the frequent speed writes need no string work.
StatComponent::StatComponent(Actor& owner)
    : BaseComponent(owner, eComponent::StatComponent),
      _attackSpeedHash(engine::Animator::StringToHash("AttackSpeed"))
{
}

StatComponent::RowKey StatComponent::CurrentRowKey() const
{
    return {DataManager::Revision(), _owner->Index(), _owner->CharacterType()};
}

void StatComponent::BindRows() const
{
    const RowKey key = CurrentRowKey();
    // The flag is needed besides the key: a default key is all zeros and None, which an owner
    // could match before any lookup was made.
    if (_rowsBound && key == _rowKey)
        return;
    _rowKey = key;
    _rowsBound = true;
    const MonsterTable* monsters = DataManager::Find<MonsterTable>();
    // The one index is looked up in both tables whatever the owner's type, so callers pick the row
    // that fits the type.
    _monsterRow = monsters ? monsters->Item(key.index) : nullptr;
    const PartnerTable* partners = DataManager::Find<PartnerTable>();
    _partnerRow = partners ? partners->Item(key.index) : nullptr;
}

const Data::MonsterData* StatComponent::MonsterRow() const
{
    BindRows();
    return _monsterRow;
}

const Data::PartnerData* StatComponent::PartnerRow() const
{
    BindRows();
    return _partnerRow;
}

const ::Status& StatComponent::GetMonsterStatus() const
{
    // The getter returns a reference, so a missing row needs an object that outlives the call.
    static const ::Status none{};
    const Data::MonsterData* row = MonsterRow();
    return row ? row->Status : none;
}

double StatComponent::HP() const
{
    switch (_owner->CharacterType())
    {
    case eCharacterType::Main:
    case eCharacterType::Partner:
    {
        const std::uint64_t stats = StatRevision::Current();
        const std::uint64_t tables = DataManager::Revision();
        // The key holds no owner index, because the product below comes from the player's totals
        // alone and is the same for a hero and a partner. Either revision moving forces a new
        // product.
        if (!_heroHPKept || stats != _heroHPStats || tables != _heroHPTables)
        {
            _keptHeroHP = Player::GetHP() * Player::GetHPRate();
            _heroHPStats = stats;
            _heroHPTables = tables;
            _heroHPKept = true;
        }
        return _keptHeroHP;
    }
    case eCharacterType::Enemy:
        // Not kept like the hero's HP: the multipliers are a public field without a revision, so
        // they are read afresh.
        return MonsterStatusScaler.HP * GetMonsterStatus().HP;
    case eCharacterType::None:
        break;
    }
    return 0.0;
}

double StatComponent::HPRecovery() const
{
    switch (_owner->CharacterType())
    {
    case eCharacterType::Main:
    case eCharacterType::Partner:
        return Player::GetHPRecovery();
    case eCharacterType::Enemy:
    case eCharacterType::None:
        break;
    }
    return 0.0;
}

double StatComponent::AttackDamage() const
{
    switch (_owner->CharacterType())
    {
    case eCharacterType::Main:
        // The relic's flat bonus stays outside the multiplication. With a bonus of 50, attack 200,
        // rate 1.5 and modifier 0.2 the result is 50 + 200 * 1.5 * 1.2 = 410.
        return Player::GetRelicPlayerAttackDamagePlus() +
               Player::GetAttackDamage() * Player::GetAttackDamageRate() * (1.0 + _attackDamage);
    case eCharacterType::Partner:
    {
        const Data::PartnerData* row = PartnerRow();
        const SnapshotData* save = BattleSaveView::Data();
        if (!row || !save)
            return 0.0;
        const auto& levels = save->PartnerLevelDictionary();
        // Levels are keyed by the partner index as text; a partner without an entry counts as
        // level 0.
        const auto level = levels.find(ClientConst::LongToString(_owner->Index()));
        // The row's value is a percentage of the player's attack: 150 becomes a factor of 1.5,
        // which the other factors then multiply.
        return row->GetAttackDamage(level == levels.end() ? 0 : level->second) * 0.01 *
               Player::GetPartnerDamageRate() * Player::GetAttackDamage() * Player::GetAttackDamageRate() *
               (1.0 + _attackDamage) * PartnerRelicDamageFactor();
    }
    case eCharacterType::Enemy:
    {
        // The modifier scales only the relic's reduction.
        const double base = MonsterStatusScaler.AttackDamage * GetMonsterStatus().AttackDamage;
        // The relic rate is a percentage: base 100 with rate 20 and no modifier gives 80.
        return base - base * Player::GetRelicEnemyDamageReduceRate() * 0.01 * (1.0 + _attackDamage);
    }
    case eCharacterType::None:
        break;
    }
    return 0.0;
}

double StatComponent::MeleeAttackDamage() const
{
    switch (_owner->CharacterType())
    {
    case eCharacterType::Main:
        // Only the hero also takes the player's melee factor. The relic's flat bonus is already
        // inside AttackDamage, so it is scaled here as well.
        return AttackDamage() * (1.0 + _meleeAttackDamageCoefficient) * Player::GetMeleeAttackDamage();
    case eCharacterType::Partner:
    case eCharacterType::Enemy:
        return AttackDamage() * (1.0 + _meleeAttackDamageCoefficient);
    case eCharacterType::None:
        break;
    }
    return 0.0;
}

float StatComponent::AttackSpeed() const
{
    return AttackSpeedInMode(BattleSaveView::AccelMode());
}

float StatComponent::AttackSpeedInMode(bool accelMode) const
{
    // The modifier is part of the key, so a buff that writes the field directly needs no call to
    // drop the kept speed.
    const SpeedKey key{CurrentRowKey(), StatRevision::Current(), _attackSpeed};
    if (!_speedKept || !(key == _speedKey))
    {
        _keptSpeed = ComputeAttackSpeed();
        _speedKey = key;
        _speedKept = true;
    }
    // The doubling goes to the animator alone: at speed 1.5 in double speed the animator gets 3.0
    // and the caller still gets 1.5.
    const float speed = _keptSpeed;
    // Only this component writes the parameter: a value it wrote before is still there.
    if (const float shown = accelMode ? speed * 2.0f : speed;
        !_animatorSpeedWritten || shown != _writtenAnimatorSpeed)
        if (engine::Animator* animator = _owner->GetAnimator())
        {
            // The written marks are set only after a real write, so an owner without an animator
            // is tried again at the next read.
            animator->SetFloat(_attackSpeedHash, shown);
            _animatorSpeedWritten = true;
            _writtenAnimatorSpeed = shown;
        }
    return speed;
}

float StatComponent::ComputeAttackSpeed() const
{
    float speed = 0.0f;
    switch (_owner->CharacterType())
    {
    case eCharacterType::Main:
        speed = Player::GetAttackSpeed() + _attackSpeed;
        break;
    case eCharacterType::Partner:
    {
        const Data::PartnerData* row = PartnerRow();
        // The modifier joins the row's speed before the factors: (1.0 + 0.5) * 1.2 with no relic
        // gives 1.8.
        speed = ((row ? row->AttackSpeed : 0.0f) + _attackSpeed) * Player::GetPartnerAttackSpeed() *
                PartnerRelicAttackSpeedFactor(row);
        break;
    }
    case eCharacterType::Enemy:
        speed = GetMonsterStatus().AttackSpeed + _attackSpeed;
        break;
    case eCharacterType::None:
        break;
    }
    return speed;
}

float StatComponent::MoveSpeed() const
{
    switch (_owner->CharacterType())
    {
    case eCharacterType::Main:
    case eCharacterType::Partner:
        return Player::GetMoveSpeed();
    case eCharacterType::Enemy:
    {
        const float base = GetMonsterStatus().MoveSpeed;
        // The relic's percentage is taken from the base alone, and the modifier is added flat:
        // base 2, modifier -0.5 and rate 10 give 2 - 0.5 - 0.2 = 1.3.
        return base + _moveSpeedCoefficient - base * Player::GetRelicEnemyMoveSpeedReduceRate() * 0.01f;
    }
    case eCharacterType::None:
        break;
    }
    return 0.0f;
}

float StatComponent::Range() const
{
    switch (_owner->CharacterType())
    {
    case eCharacterType::Main:
    case eCharacterType::Partner:
        return Player::GetAttackRange();
    case eCharacterType::Enemy:
        return GetMonsterStatus().Range;
    case eCharacterType::None:
        break;
    }
    return 0.0f;
}

double StatComponent::Gold() const
{
    if (_owner->CharacterType() != eCharacterType::Enemy)
        return 0.0;
    return MonsterStatusScaler.GoldAcquisition * GetMonsterStatus().GoldAcquisition;
}

void StatComponent::OnReset()
{
    // The kept attack speed needs no clearing here, since its key holds this modifier and stops
    // matching if the value changes.
    _attackSpeed = 0.0f;
    _moveSpeedCoefficient = 0.0f;
    _shield = 0.0;
    _meleeAttackDamageCoefficient = 0.0;
    ++_resetGeneration;
}

double StatComponent::PartnerRelicDamageFactor() const
{
    double factor = 1.0;
    const Data::PartnerData* row = PartnerRow();
    if (!row)
        return factor;
    const Data::RelicData* relic = nullptr;
    // A partner of both kinds gets both bonuses multiplied: percentages of 20 and 50 would give
    // 1.2 * 1.5 = 1.8. The butterfly percentage comes from the relic's row, the ghost one from the
    // constant pair.
    if (HasPartnerType(*row, ePartnerType::Butterfly) &&
        IsRelicEquippedForItsType(RelicIndexesContainer::ButterflyPartnerAttackDamageRateIndex, &relic))
        factor = relic->GetCoefficient(1) * 0.01 + 1.0;
    if (HasPartnerType(*row, ePartnerType::Ghost) &&
        IsRelicEquippedForItsType(RelicIndexesContainer::GhostPartnerAttackDamageKeyValue.first))
        factor *= RelicIndexesContainer::GhostPartnerAttackDamageKeyValue.second * 0.01 + 1.0;
    return factor;
}

float StatComponent::PartnerRelicAttackSpeedFactor(const Data::PartnerData* row)
{
    if (row && HasPartnerType(*row, ePartnerType::Ghost) &&
        IsRelicEquippedForItsType(RelicIndexesContainer::GhostPartnerAttackSpeedKeyValue.first))
        return static_cast<float>(RelicIndexesContainer::GhostPartnerAttackSpeedKeyValue.second * 0.01 + 1.0);
    return 1.0f;
}
