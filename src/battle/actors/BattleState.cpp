/*
 * Runs an actor's fighting: it finds a target, holds it while it is alive and in range, and
 * attacks it. Each fixed step ends early when the target is missing, dead or out of reach;
 * otherwise skills go first and the basic attack follows once its timer is full. Missiles carry
 * their damage to the target and announce it there at launch, which later shots take into account.
 * Apart from the missiles, an overlap relic periodically queues damage with ActorManager for every
 * enemy in range. Targets live in the controller and are dropped on exit.
 */
#include "battle/actors/BattleState.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/BattleComponent.h"
#include "battle/actors/BattleSaveView.h"
#include "battle/actors/Character.h"
#include "battle/actors/ChargeComponent.h"
#include "battle/actors/ControllerComponent.h"
#include "battle/actors/SkinComponent.h"
#include "battle/actors/StageLink.h"
#include "battle/actors/StatComponent.h"
#include "battle/effects/BaseEffect.h"
#include "battle/effects/EffectManager.h"
#include "core/ClientConst.h"
#include "core/TimeManager.h"
#include "data/CharacterTable.h"
#include "data/MonsterTable.h"
#include "data/RelicData.h"
#include "data/RelicIndexesContainer.h"
#include "data/RelicTable.h"
#include "data/loader/DataManager.h"
#include "engine/Transform.h"
#include "player/Player.h"
#include "player/SnapshotData.h"

#include <cmath>

namespace
{

// A ricochet marks the first target with a red blink.
constexpr engine::Color kRicochetBlink{0.3f, 0.0f, 0.0f, 0.0f};
constexpr float kRicochetBlinkSeconds = 1.0f;
// The extra attack of a multishot comes after a tenth of the normal wait.
constexpr float kMultishotHeadStart = 0.9f;

engine::Vector3 MuzzlePoint(const Actor& actor)
{
    const AttachmentElement* muzzle = actor.Attachment().GetAttachmentElement(eAttachmentTarget::Muzzle);
    return muzzle ? muzzle->transform().position() : actor.transform().position();
}

} // namespace

BattleState::BattleState(ControllerComponent& controller)
    : BaseState(controller), _isAttackingHash(engine::Animator::StringToHash("IsAttacking"))
{
    // The relic's row is looked up once here; whether it is equipped is asked anew each time the
    // timer runs out.
    if (const RelicTable* relics = DataManager::Find<RelicTable>())
    {
        _overlapRelic = relics->Item(RelicIndexesContainer::OverlapDamageRelic);
        if (_overlapRelic)
            _overlapRelicType = static_cast<int>(_overlapRelic->Type);
    }
    // The components must be registered on the owner before this state is made, since they are not
    // looked up again; the uses below check for null.
    _battleComponent = _owner->GetComponent<BattleComponent>(eComponent::BattleComponent);
    _chargeComponent = _owner->GetComponent<ChargeComponent>(eComponent::ChargeComponent);
    _hero = dynamic_cast<Character*>(_owner);
}

void BattleState::OnStateEnter() {}

void BattleState::OnStateStay(float /*delta*/)
{
    // The overlap timer counts the frame's game step on each fixed step.
    _elapsedTime += TimeManager::DeltaTime();
    if (_elapsedTime >= OverlapEffectCooltime)
    {
        // The timer restarts from zero even when the relic is not equipped, and any overshoot past
        // the cooltime is dropped.
        _elapsedTime = 0.0f;
        if (IsEquippedOverlapRelic())
            OverlapRelicEffectUse();
    }

    const Actor* target = _controller->Target.Get();
    if (!target)
    {
        Retarget();
        return;
    }
    // Only the references are dropped here; the search for a new target runs on the next step,
    // which finds Target empty.
    if (target->FSMState() == eFSMState::Death || !target->IsPossibleAttack())
    {
        _controller->Target.Reset();
        _controller->SpecialTarget.Reset();
        return;
    }
    // Range is measured along x alone, so a difference in height or depth does not count.
    if (std::fabs(_owner->transform().position().x - target->transform().position().x) >
        _owner->StatComponent().Range())
    {
        Retarget();
        return;
    }

    if (_hero)
        _hero->UseCharacterSkill();
    if (_battleComponent)
        _battleComponent->UseSkill();

    // The timer gates only the basic attack; skills above are tried on every step that has a
    // target in range.
    if (_owner->DefaultAttackElapsedTime > 1.0f)
    {
        DefaultAttack();
        if (_owner->CharacterType() == eCharacterType::Main && _chargeComponent)
            _chargeComponent->ChargeAction.Raise(ChargePerAttack);
    }
}

// Needs a result from both searches before it replaces either target. Failing that, it waits in
// this state while the stage still has actors to come, for at most MAX_SEARCH_COUNT failed
// searches, and then moves on.
void BattleState::Retarget()
{
    ActorManager& manager = ActorManager::Instance();
    Actor* target = manager.FindActor(_controller->SearchingTool());
    Actor* special = manager.FindActor(_controller->SpecialSearchingTool());
    if (target && special)
    {
        _controller->Target = target;
        _controller->SpecialTarget = special;
        return;
    }
    const StageLink* stage = ActorManager::Links().Stage;
    if (stage && stage->IsActorRemained() && _searchTargetCount < MAX_SEARCH_COUNT)
    {
        // The count covers the whole stay in this state: a successful search does not clear it,
        // only leaving does.
        ++_searchTargetCount;
        return;
    }
    _controller->State(eFSMState::Move);
}

void BattleState::OnStateExit()
{
    if (engine::Animator* animator = _owner->GetAnimator())
        animator->SetBool(_isAttackingHash, false);
    _controller->Target.Reset();
    _controller->SpecialTarget.Reset();
    _searchTargetCount = 0;
}

void BattleState::Reset()
{
    // Listeners last for one life of the actor and have to subscribe again after a restart.
    OnMeleeAttackEvent.Clear();
}

// Raises the melee event, restarts the timer, plays a random attack animation and launches the
// missiles. The timer is cleared before the multishot roll, because a won roll sets it again.
void BattleState::DefaultAttack()
{
    OnMeleeAttackEvent.Raise();
    _owner->DefaultAttackElapsedTime = 0.0f;
    if (engine::Animator* animator = _owner->GetAnimator())
    {
        if (!animator->GetBool(_isAttackingHash))
            animator->SetBool(_isAttackingHash, true);
        animator->SetTrigger(_attackTriggers[static_cast<std::size_t>(
            _random.Range(0, static_cast<int>(_attackTriggers.size())))]);
    }

    // A count outside 1 to 3 launches nothing, though the event, timer and animation have already
    // run.
    const int shots = Player::GetAttackCount();
    if (shots >= 1 && shots <= 3)
    {
        for (int i = 0; i < shots; ++i)
        {
            // The missiles already on their way count: no shot at a target they will kill.
            const Actor* target = _controller->Target.Get();
            if (target && target->IsPossibleAttack())
                InstnaceMissile();
        }
    }

    if (_isMultishot)
    {
        // This was the extra attack; the next one waits the full period.
        _isMultishot = false;
    }
    else if (Player::GetMultiShot() > _random.Range(0.0f, 1.0f))
    {
        // OnStateStay waits for more than 1, so starting at 0.9 leaves just over 0.1 to go. A
        // multishot value of 0.25 wins about one roll in four, and an extra attack never rolls for
        // another.
        _owner->DefaultAttackElapsedTime = kMultishotHeadStart;
        _isMultishot = true;
    }
}

void BattleState::InstnaceMissile()
{
    Actor* target = _controller->Target.Get();
    const Data::CharacterData* row = HeroRow();
    if (!target || !row)
        return;

    bool isCritical = false;
    // One call gives both the critical factor and the flag, so they belong to the same roll. A
    // factor of 2 on 100 melee damage makes 200, and a boss factor of 1.5 raises that to 300.
    double damage = Player::ComputeCritical(isCritical) * _owner->StatComponent().MeleeAttackDamage();
    // The hit applies the boss factor once more when it lands.
    if (const MonsterTable* monsters = DataManager::Find<MonsterTable>();
        monsters && target->CharacterType() == eCharacterType::Enemy)
        if (const Data::MonsterData* monster = monsters->Item(target->Index()); monster && monster->IsBoss)
            damage *= Player::GetAttackDamageToBoss();

    BaseEffect* missile = EffectManager::Instance().SpawnEffect(row->AttackEffectKey, MuzzlePoint(*_owner));
    if (!missile)
        return;
    missile->SetVelocity(*target)
        .SetOverlapEvent(_owner->WorldID(), damage, isCritical, eCharacterType::Enemy)
        .SetPostEffect(row->MissilePostEffectType, row->MissilePostEffectValue);
    // Announced at launch, not on impact, so that the next shot of this volley already sees it in
    // IsPossibleAttack.
    target->AddLockOnEffect(*missile, damage);

    if (row->MissilePostEffectType != eMissilePostEffectType::Ricochet)
        return;
    target->SkinComponent().BlinkSkins(kRicochetBlink, kRicochetBlinkSeconds);
    ActorSearchingTool& tool = _controller->SearchingTool();
    // Without the exclusion the search could return the first target again and the missile would
    // bounce onto the enemy it just hit.
    tool.AddConditionCullingWorldID(target->WorldID());
    Actor* second = ActorManager::Instance().FindActor(tool);
    // Has to come before the early return: Retarget uses the same tool and would go on skipping
    // this enemy.
    tool.DisableCondition(eActorFinderAttribute::CullingWorldID);
    if (!second)
        return;

    // The bounce leaves from where the first missile hits, once it hits.
    missile->OverlapChainEvent.Add(
        [first = engine::Ref<BaseEffect>(missile), firstTarget = target->WorldID(), next = ActorRef(second),
         caster = _owner->WorldID(), effect = row->AttackEffectKey,
         bounceDamage = damage * row->MissilePostEffectValue, isCritical]
        {
            // The ids, the damage and the critical flag were copied at launch, so the callback
            // does not touch this state or its owner. With a post effect value of 0.5, a first hit
            // of 300 bounces for 150.
            const BaseEffect* from = first.Get();
            Actor* target = next.Get();
            // The second enemy died or left while the first missile flew.
            if (!from || !target || target->FSMState() == eFSMState::Death)
                return;
            BaseEffect* bounce = EffectManager::Instance().SpawnEffect(effect, from->transform().position());
            if (!bounce)
                return;
            // The bounce starts where the first enemy was hit, so that enemy is ignored or it
            // could take the bounce itself.
            bounce->SetVelocity(*target)
                .SetOverlapEvent(caster, bounceDamage, isCritical, eCharacterType::Enemy)
                .AddIgnoreCollision(firstTarget);
            target->AddLockOnEffect(*bounce, bounceDamage);
        });
}

const Data::CharacterData* BattleState::HeroRow() const
{
    const CharacterTable* heroes = DataManager::Find<CharacterTable>();
    return heroes ? heroes->Item(_owner->Index()) : nullptr;
}

// Asks which relic is equipped for this relic's type and compares it with the overlap relic, so
// another relic of the same type does not count.
bool BattleState::IsEquippedOverlapRelic() const
{
    const RelicTable* relics = DataManager::Find<RelicTable>();
    return relics && _overlapRelic &&
           relics->GetEquippedIndexByType(_overlapRelicType) == RelicIndexesContainer::OverlapDamageRelic;
}

// Does nothing without a save or when the save holds no level for the relic.
void BattleState::OverlapRelicEffectUse()
{
    const SnapshotData* save = BattleSaveView::Data();
    if (!save || !_overlapRelic)
        return;
    const auto level = save->RelicLevelDictionary().find(
        ClientConst::LongToString(RelicIndexesContainer::OverlapDamageRelic));
    if (level == save->RelicLevelDictionary().end())
        return;
    // The coefficient is a percentage: 5 becomes 0.05, and an enemy whose HP reads 2000 is hit for
    // 100.
    const double share = _overlapRelic->GetCoefficient(level->second) * 0.01;
    ActorManager& manager = ActorManager::Instance();
    std::vector<AttackHandler> hits;
    manager.GetSpawnedActors().ForEach(
        [&](std::uint32_t, const engine::Ref<Actor>& ref)
        {
            Actor* enemy = ref.Get();
            if (enemy && IsOverlapEffectAvailable(*enemy))
                hits.push_back(
                    {_owner->WorldID(), enemy->WorldID(), enemy->StatComponent().HP() * share, false});
            return true;
        });
    // Queued, not applied here: HP changes only when the manager works through its queue.
    for (const AttackHandler& hit : hits)
        manager.PushAttackHandler(hit);
}

// Uses the same x distance and range as the attack itself, with the limit included.
bool BattleState::IsOverlapEffectAvailable(const Actor& enemy) const
{
    return enemy.CharacterType() == eCharacterType::Enemy && enemy.FSMState() != eFSMState::Death &&
           std::fabs(enemy.transform().position().x - _owner->transform().position().x) <=
               _owner->StatComponent().Range();
}
