/*
 * Lets a partner shoot at the hero's current target. The constructor and each Reset read the
 * partner row and settle from its type whether there is a special shot, with which effect and
 * after what wait. OnStateStay then picks the normal or the special effect key, and DefaultAttack
 * turns that key into damage and a missile. Two timers work together: the owner's attack timer
 * gates each shot, while _elapsedTime only decides which kind of shot it is.
 */
#include "battle/actors/BattleState_Partner.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/BattleComponent.h"
#include "battle/actors/ControllerComponent.h"
#include "battle/actors/StatComponent.h"
#include "battle/effects/BaseEffect.h"
#include "battle/effects/EffectManager.h"
#include "data/loader/DataManager.h"
#include "data/PartnerData.h"
#include "data/PartnerTable.h"
#include "data/RelicData.h"
#include "data/RelicIndexesContainer.h"
#include "data/RelicTable.h"
#include "data/TreasureData.h"
#include "data/TreasureIndexesContainer.h"
#include "data/TreasureTable.h"
#include "engine/Transform.h"
#include "player/Player.h"
#include "player/PlayerTreasure.h"
#include "player/SnapshotDataProperty.h"

#include <string>

namespace
{

// The special shot waits for the first basic attack at or after this time. If attacks come at 1.1,
// 2.2, 3.3 and 4.4, the bat's turn is the third and the owl's the fourth.
constexpr float kBatSpecialCooltime = 3.2f;
constexpr float kOwlSpecialCooltime = 3.5f;
// The treasures behind the special shots, and the 0-based treasure slots they must be worn in.
constexpr std::int64_t kBatTreasure = 19;
constexpr int kBatTreasureSlot = 4;
constexpr std::int64_t kOwlTreasure = 15;
constexpr int kOwlTreasureSlot = 3;
constexpr int kInsectTreasureSlot = 2;
// Partners' missiles leave from a little ahead of and above their feet.
constexpr engine::Vector3 kMissileOffset{0.15f, 0.8f, 0.0f};

// The special shot's treasure coefficient at the player's level of it; 1 without one.
double TreasureCoefficient(std::int64_t index)
{
    const TreasureTable* treasures = DataManager::Find<TreasureTable>();
    const Data::TreasureData* row = treasures ? treasures->Item(index) : nullptr;
    std::int64_t level = 0;
    // The row is tested first: it can only come from a table that was found, so the call through
    // `treasures` never meets null.
    if (!row || !treasures->TreasureExists_In_Inventory_TryGetLevel(index, level))
        return 1.0;
    return row->GetCoefficient(level);
}

bool IsInsectOnly(ePartnerType type)
{
    // Clears the Insect bits and asks whether anything is left. If Insect were 4, a type of 4
    // would pass and 6 would fail, because 2 remains; a type of 0 passes too.
    return (static_cast<std::int32_t>(type) & ~static_cast<std::int32_t>(ePartnerType::Insect)) == 0;
}

} // namespace

BattleState_Partner::BattleState_Partner(ControllerComponent& controller) : BaseState(controller)
{
    // The row is looked up once and kept, but whether the relic is worn is asked again at each hit
    // set up in DefaultAttack.
    if (const RelicTable* relics = DataManager::Find<RelicTable>())
        _defaultAttackRelic = relics->Item(RelicIndexesContainer::PartnerCooltimeReduceAfterHit);
    _battleComponent = _owner->GetComponent<BattleComponent>(eComponent::BattleComponent);
    Reset();
}

void BattleState_Partner::Reset()
{
    const PartnerTable* partners = DataManager::Find<PartnerTable>();
    // The type is checked first because the index of another kind of character could match an
    // unrelated partner row. Without a row the type becomes End, which has no special shot, and
    // OnStateStay makes no attack.
    _partnerData = partners && _owner->CharacterType() == eCharacterType::Partner
                       ? partners->Item(_owner->Index())
                       : nullptr;
    const ePartnerType type = _partnerData ? _partnerData->PartnerType : ePartnerType::End;
    // These three fields must agree: the availability and coefficient methods choose the treasure
    // by the effect key, not by the partner type.
    IsTreasureEffecter = type == ePartnerType::Bat || type == ePartnerType::Owl;
    SpecialTreasureEffect = type == ePartnerType::Bat   ? BatSpecialEffect
                            : type == ePartnerType::Owl ? OwlSpecialEffect
                                                        : 0;
    CooltimeForTreasureAttack = type == ePartnerType::Bat   ? kBatSpecialCooltime
                                : type == ePartnerType::Owl ? kOwlSpecialCooltime
                                                            : 0.0f;
    // The first special shot needs the full wait after a reset. Entering the state does not touch
    // this timer.
    _elapsedTime = 0.0f;
}

void BattleState_Partner::OnStateEnter() {}

void BattleState_Partner::OnStateStay(float delta)
{
    // While this returns true the special timer stands still as well.
    if (FollowHeroState())
        return;
    _elapsedTime += delta;
    const Actor* hero = ActorManager::PlayerCharacter();
    Actor* target = hero && hero->IsInitialized() ? hero->Controller().Target.Get() : nullptr;
    // The special timer has already advanced by now, so time spent without a target still counts
    // towards the next special shot.
    if (!target || !_partnerData || _owner->DefaultAttackElapsedTime <= 1.0f || !target->IsPossibleAttack())
        return;
    if (!IsTreasureEffecter || _elapsedTime < CooltimeForTreasureAttack)
    {
        DefaultAttack(*target, _partnerData->AttackEffectKey);
        return;
    }
    // The special timer restarts whether or not the treasure is worn.
    _elapsedTime = 0.0f;
    // Falling back to the normal key also selects normal damage, since DefaultAttack recognises a
    // special shot by its key.
    DefaultAttack(*target,
                  IsTreasureEffectAvailable() ? SpecialTreasureEffect : _partnerData->AttackEffectKey);
}

void BattleState_Partner::OnStateExit() {}

void BattleState_Partner::DefaultAttack(Actor& target, std::int32_t effectKey)
{
    // Restarted before the spawn, so a missile that fails to appear still uses up the attack.
    _owner->DefaultAttackElapsedTime = 0.0f;
    if (engine::Animator* animator = _owner->GetAnimator())
        animator->SetTrigger("AttackTrigger");

    bool isCritical = false;
    const double factor = Player::ComputeCritical(isCritical);
    const bool unnoticeable = _partnerData && _partnerData->Grade == eGradeType::Unnoticeable;
    // The grade is tested before GetDamage, whose special branch comes first; so an Unnoticeable
    // partner deals 1 even with a special shot.
    double damage =
        unnoticeable ? 1.0 : GetDamage(factor, IsTreasureEffecter && effectKey == SpecialTreasureEffect);
    const TreasureTable* treasures = DataManager::Find<TreasureTable>();
    if (_partnerData && IsInsectOnly(_partnerData->PartnerType) && treasures &&
        treasures->IsEquippedCertainTreasure(kInsectTreasureSlot,
                                             TreasureIndexesContainer::InsectDamageByInsectCount))
    {
        const ::SnapshotDataProperty& owner = Player::SnapshotDataProperty();
        // Used as a plain factor, not divided by 100, and applied last, so it scales the fixed
        // damage too: 1 with a factor of 1.5 becomes 1.5.
        if (owner.HasModules())
            damage *= owner.Treasure().InsectDamageByInsectCountDamagePercent;
    }

    const engine::Vector3 at = _owner->transform().position();
    BaseEffect* missile = EffectManager::Instance().SpawnEffect(
        effectKey, {at.x + kMissileOffset.x, at.y + kMissileOffset.y, at.z + kMissileOffset.z});
    if (!missile)
        return;
    missile->SetVelocity(target).SetOverlapEvent(_owner->WorldID(), damage, isCritical,
                                                 eCharacterType::Enemy);
    if (IsOverlapAbnormalEventAvailable())
    {
        // The coefficient is captured by value, so the callback needs neither this state nor the
        // relic row when the missile hits.
        const float reduction = _defaultAttackRelic->GetCoefficient(1);
        missile->SetOverlapAbnormalEvent([reduction] { Player::AddCooltimeReductions(reduction); });
    }
    // Gets the same final damage as the hit, insect factor included, and is reached only when a
    // missile exists.
    target.AddLockOnEffect(*missile, damage);
}

double BattleState_Partner::GetDamage(double criticalCoefficient, bool isSpecialAttack) const
{
    if (IsTreasureEffecter && isSpecialAttack)
    {
        const Actor* hero = ActorManager::PlayerCharacter();
        const double heroDamage =
            hero && hero->IsInitialized() ? hero->StatComponent().AttackDamage() : Player::GetAttackDamage();
        // A special shot scales the hero's damage, not the partner's, and its coefficient is a
        // percentage: 200 damage, a critical factor of 1.5 and a coefficient of 300 give 900.
        return heroDamage * criticalCoefficient * GetTreasureCoefficient() * 0.01;
    }
    if (_partnerData && _partnerData->Grade == eGradeType::Unnoticeable)
        return 1.0;
    return _owner->StatComponent().AttackDamage() * criticalCoefficient;
}

bool BattleState_Partner::IsTreasureEffectAvailable() const
{
    const TreasureTable* treasures = DataManager::Find<TreasureTable>();
    if (!treasures)
        return false;
    if (SpecialTreasureEffect == BatSpecialEffect)
        return treasures->IsEquippedCertainTreasure(kBatTreasureSlot, kBatTreasure);
    if (SpecialTreasureEffect == OwlSpecialEffect)
        return treasures->IsEquippedCertainTreasure(kOwlTreasureSlot, kOwlTreasure);
    return false;
}

double BattleState_Partner::GetTreasureCoefficient() const
{
    if (SpecialTreasureEffect == BatSpecialEffect)
        return TreasureCoefficient(kBatTreasure);
    if (SpecialTreasureEffect == OwlSpecialEffect)
        return TreasureCoefficient(kOwlTreasure);
    return 1.0;
}

bool BattleState_Partner::IsOverlapAbnormalEventAvailable() const
{
    const RelicTable* relics = DataManager::Find<RelicTable>();
    // The row is part of the test because DefaultAttack reads it without a check of its own once
    // this returns true.
    return _defaultAttackRelic && relics &&
           relics->IsEquippedRelic(RelicIndexesContainer::PartnerCooltimeReduceAfterHit);
}
